#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ (clang) and runs each for a
# bounded time from its seed corpus in fuzz/corpus/<target>/, as many at once
# as there are processors. A finding (a crash, a broken property, a leak, a
# timeout) fails the run; its input is kept in build-fuzz/findings/.
#   tools/fuzz.sh [seconds per target, default 60] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
tools/ensure_fuzz_deps.sh
cmake -S . -B build-fuzz -DMARVOK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target marvok_fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do
    name="$(basename "$source" .cpp)"
    targets+=("${name%_fuzz}")
  done
fi

mkdir -p build-fuzz/findings build-fuzz/logs
run_one() {
  local target="$1"
  local work="build-fuzz/work/$target"
  rm -rf "$work"
  mkdir -p "$work" "fuzz/corpus/$target"
  # New inputs go to the work folder; the seeds in the repository stay as they are.
  "build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/findings/${target}-" \
      "$work" "fuzz/corpus/$target" >"build-fuzz/logs/$target.log" 2>&1
}

failed=()
pids=()
names=()
jobs_at_once="$(nproc)"
wait_first() {
  if wait "${pids[0]}"; then status=0; else status=$?; fi
  report "${names[0]}" "$status"
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
}
report() {
  local target="$1" status="$2"
  local runs
  runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/logs/$target.log" | grep -o '[0-9]*$' || true)"
  if [ "$status" -eq 0 ]; then
    echo "fuzz $target: ${runs:-?} executions in ${seconds} s, no finding"
  else
    echo "fuzz $target: FINDING (exit $status); input kept in build-fuzz/findings/" >&2
    tail -n 40 "build-fuzz/logs/$target.log" >&2
    failed+=("$target")
  fi
}
for target in "${targets[@]}"; do
  [ ${#pids[@]} -ge "$jobs_at_once" ] && wait_first
  run_one "$target" &
  pids+=($!)
  names+=("$target")
done
while [ ${#pids[@]} -gt 0 ]; do wait_first; done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzz targets with findings: ${failed[*]}" >&2
  exit 1
fi
