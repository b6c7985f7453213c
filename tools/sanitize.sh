#!/usr/bin/env bash
# Builds core_tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs it; any finding stops the run and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure_deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOK_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$(nproc)" --target core_tests
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
build-asan/core_tests --gtest_brief=1
