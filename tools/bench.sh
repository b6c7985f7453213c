#!/usr/bin/env bash
# Builds and runs every benchmark: the time per operation of each, at 3000
# steps and at 300. Arguments go to the benchmark program
# (e.g. --benchmark_filter=Redraw).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure_deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target marvok_bench
exec build/marvok_bench "$@"
