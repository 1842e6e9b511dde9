#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# What `make bench` runs: every benchmark of bench/ on a private Xvfb (the
# start-up benchmark needs a display), then the idle game's CPU and memory
# beside the idle baseline, its peak memory and its wake-ups beside a window
# that waits with no time limit, then the table of budgets. The raw figures
# stay in BUILD_DIR/bench/results.
# Usage: bench/run.sh BUILD_DIR
set -euo pipefail
here=$(dirname "$0")
build=${1:-build}
results="$build/bench/results"
. "$here/../tests/xvfb.sh"
trap stop_xvfb EXIT

rm -rf "$results"
mkdir -p "$results"
start_xvfb || { echo "bench: $xvfb_error" >&2; exit 1; }
for b in "$build"/bench/*_bench; do
  name=$(basename "$b")
  echo "== $name"
  "$b" --benchmark_counters_tabular=true --benchmark_out="$results/$name.csv" --benchmark_out_format=csv
done
echo "== idle game under Xvfb, beside the idle baseline"
bash "$here/idle_cpu.sh" "$build" 10 "$results/idle_cpu.txt"
echo "== wake-ups of the idle game under Xvfb, beside a window that waits with no time limit"
bash "$here/wakeups.sh" "$build" 20 "$results/wakeups.txt"
echo "== peak memory of the game under Xvfb, beside a window that waits"
bash "$here/peak_rss.sh" "$build" "$results/peak_rss.txt"
# At scale 2 on an Xvfb of their own that the doubled windows fit.
echo "== the same two at scale 2 (GDK_SCALE=2), beside a window of the same pixel size"
env -u DISPLAY bash "$here/wakeups.sh" "$build" 20 "$results/wakeups_s2.txt" 2
env -u DISPLAY bash "$here/peak_rss.sh" "$build" "$results/peak_rss_s2.txt" 2
bash "$here/summary.sh" "$results"
