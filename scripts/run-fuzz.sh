#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each (or the TARGETS named, as in
# `page_converter option_file`) for SECONDS (default 600)
# from the corpus in fuzz/corpus; new inputs go to BUILD/fuzz-runs, never
# into the repository. Prints the runs and coverage of each and stops at the
# first target that fails (its input is left in BUILD/fuzz-runs/TARGET).
set -euo pipefail
build=${1:-build}
seconds=${2:-600}
targets=${3:-}
here=$(cd "$(dirname "$0")/.." && pwd)
tree="$here/$build/fuzz-tree"
cmake -DSOURCE="$here" -DTREE="$tree" -DCXX="$(command -v clang++)" -P "$here/tests/fuzz/build_fuzzers.cmake"
for fuzzer in "$tree"/fuzz/fuzz_*; do
  # the build's own folders (fuzz_*_autogen) share the prefix
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  target=$(basename "$fuzzer"); target=${target#fuzz_}
  if [ -n "$targets" ] && [[ " $targets " != *" $target "* ]]; then continue; fi
  runs="$here/$build/fuzz-runs/$target"
  mkdir -p "$runs"
  echo "== $target: $seconds s"
  status=0
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$runs/" "$runs" "$here/fuzz/corpus/$target" > "$runs.log" 2>&1 || status=$?
  grep -E "^#[0-9]+.*DONE|^Done|^stat::(number_of_executed_units|peak_rss_mb)|ERROR|SUMMARY" "$runs.log" || true
  if [ "$status" -ne 0 ]; then echo "$target failed ($status): see $runs.log and $runs"; exit 1; fi
done
