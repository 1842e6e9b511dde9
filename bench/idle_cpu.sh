#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Idle CPU of the real game beside the idle baseline, over the same spans in
# the same run (three of SECONDS each; the medians count), then the game's
# peak resident memory once a move has been played (which opens the audio
# device and converts its sounds). On a private Xvfb unless DISPLAY is set.
# Usage: bench/idle_cpu.sh BUILD_DIR [SECONDS [RESULTS_FILE]]
# RESULTS_FILE receives one "name value" line per figure, for bench/summary.sh.
set -euo pipefail
here=$(dirname "$0")
build=${1:-build}
seconds=${2:-10}
results=${3:-/dev/null}
. "$here/processes.sh"

# Threads are counted, since one that ends inside a span takes its time with it.
threads() {
  local tasks=(/proc/"$1"/task/*)
  echo ${#tasks[@]}
}

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
"$build/bench/idle_baseline" & base=$!
"$build/qz" & game=$!

# The two run on two cores of their own, which swap between the spans: the
# machine's load and its cores differ from moment to moment by as much as the
# figure sought, and the median of the spans sets that aside.
mapfile -t cores < <(taskset -pc $$ 2>/dev/null | awk -F': ' '{print $2}' | tr ',' ' ' |
  awk '{for (i = 1; i <= NF; ++i) { n = split($i, r, "-"); for (c = r[1]; c <= r[n]; ++c) print c }}' | tail -n 2)
pin() {  # SPAN
  [ ${#cores[@]} -eq 2 ] || return 0
  taskset -pc "${cores[$(($1 % 2))]}" $base >/dev/null
  taskset -pc "${cores[$((($1 + 1) % 2))]}" $game >/dev/null
}
spans=3
pin 0
sleep 2  # both settle after start-up; the game's audio device goes after 1 s of quiet
bt=$(threads $base); gt=$(threads $game)
measured=""  # "baseline_ns game_ns" of each span
for span in $(seq 0 $((spans - 1))); do
  pin "$span"
  b0=$(cpu_ns $base); g0=$(cpu_ns $game)
  sleep "$seconds"
  b1=$(cpu_ns $base); g1=$(cpu_ns $game)
  measured+="$((b1 - b0)) $((g1 - g0))"$'\n'
done
if [ "$(threads $base)" != "$bt" ] || [ "$(threads $game)" != "$gt" ]; then
  echo "idle_cpu: a thread started or ended during the spans; the figures are not exact" >&2
fi
rss=$(awk '/VmRSS/ {print $2}' "/proc/$game/status")

# A move: the baseline's window goes first, as it stands over the game's.
stop "$base"
base=""
play_move "$game"
sleep 2
hwm=$(hwm "$game")

printf '%s' "$measured" | awk -v s="$seconds" -v rss="$rss" -v hwm="$hwm" -v out="$results" '
function median(a, n,   i, j, t) {
  for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
  return a[int((n + 1) / 2)]
}
{
  ++n; bp[n] = 100 * $1 / 1e9 / s; gp[n] = 100 * $2 / 1e9 / s
  ratio[n] = $1 > 0 ? $2 / $1 : -1
  printf "span %d of %d s: baseline %.2f %%, game %.2f %%, game / baseline %.2f\n", n, s, bp[n], gp[n], ratio[n]
}
END {
  b = median(bp, n); g = median(gp, n); r = median(ratio, n)
  printf "%-36s %8.2f %%   (median of %d spans)\n", "idle CPU, baseline (one core)", b, n
  printf "%-36s %8.2f %%\n", "idle CPU, game (one core)", g
  printf "idle_cpu_baseline_pct %.3f\nidle_cpu_game_pct %.3f\n", b, g > out
  if (r >= 0) {
    printf "%-36s %8.2f\n", "game / baseline", r
    printf "idle_cpu_ratio %.3f\n", r > out
  } else {
    printf "%-36s %8s\n", "game / baseline", "n/a (the baseline used no CPU)"
  }
  printf "%-36s %8.1f MB\n", "game resident memory, idle", rss / 1024
  printf "%-36s %8.1f MB\n", "game peak resident memory", hwm / 1024
  printf "peak_rss_mb %.2f\n", hwm / 1024 > out
}'
