#!/usr/bin/env bash
# Builds core_tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ (clang, optimised lightly with line tables: it builds several
# times faster than a full optimised build with debug information) and runs
# it; any finding stops the run and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure_deps.sh
tools/ensure_fuzz_deps.sh
cmake -S . -B build-asan -DMARVOK_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" >/dev/null
cmake --build build-asan -j "$(nproc)" --target core_tests
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
build-asan/core_tests --gtest_brief=1
