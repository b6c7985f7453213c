#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure_deps.sh
# The editor and its tests; the benchmarks and the screenshot program are
# built by their own scripts.
tools/build.sh marvok core_tests ui_tests
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
