#!/usr/bin/env bash
# Builds core_tests with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs it; any finding stops the run and fails. It builds in build-fuzz/, the
# clang build of the fuzz targets (tools/fuzz.sh), which carries both
# sanitizers: the library is compiled once for both. Optimised lightly with
# line tables, it builds several times faster than a full optimised build
# with debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure_deps.sh
tools/ensure_fuzz_deps.sh
cmake -S . -B build-fuzz -DMARVOK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target core_tests
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The tests run in as many shards at once as there are processors; a
# shard's whole output is shown when it fails.
shards="$(nproc)"
mkdir -p build-fuzz/logs
pids=()
for ((i = 0; i < shards; ++i)); do
  GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$i" build-fuzz/core_tests --gtest_brief=1 \
      >"build-fuzz/logs/core_tests.$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((i = 0; i < shards; ++i)); do
  if wait "${pids[$i]}"; then
    tail -n 2 "build-fuzz/logs/core_tests.$i.log"
  else
    echo "core_tests shard $i of $shards failed under the sanitizers:" >&2
    cat "build-fuzz/logs/core_tests.$i.log" >&2
    failed=1
  fi
done
exit "$failed"
