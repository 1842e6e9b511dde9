#!/usr/bin/env bash
# Idle CPU of the real game beside the idle baseline, over the same span in the
# same run, then the game's peak resident memory once a move has been played
# (which opens the audio device and converts its sounds). On a private Xvfb
# unless DISPLAY is set.
# Usage: bench/idle_cpu.sh BUILD_DIR [SECONDS [RESULTS_FILE]]
# RESULTS_FILE receives one "name value" line per figure, for bench/summary.sh.
set -euo pipefail
here=$(dirname "$0")
build=${1:-build}
seconds=${2:-10}
results=${3:-/dev/null}
. "$here/xvfb.sh"

base=""
game=""
stop() {  # PID...: ends the processes this script started, and waits for them
  for p in "$@"; do
    [ -n "$p" ] || continue
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
}
trap 'stop "$game" "$base"; stop_xvfb' EXIT
[ -n "${DISPLAY:-}" ] || start_xvfb

# Nanoseconds on a CPU over all threads of the process. A thread that ends
# inside the span takes its time with it, so the threads are counted too.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{t += $1} END {printf "%d", t}'; }
threads() { ls /proc/"$1"/task | wc -l; }

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
"$build/bench/idle_baseline" & base=$!
"$build/qz" & game=$!
sleep 2  # both settle after start-up; the game's audio device goes after 1 s of quiet
bt=$(threads $base); gt=$(threads $game)
b0=$(cpu_ns $base); g0=$(cpu_ns $game)
sleep "$seconds"
b1=$(cpu_ns $base); g1=$(cpu_ns $game)
if [ "$(threads $base)" != "$bt" ] || [ "$(threads $game)" != "$gt" ]; then
  echo "idle_cpu: a thread started or ended during the span; the figures are not exact" >&2
fi
rss=$(awk '/VmRSS/ {print $2}' "/proc/$game/status")

# A move: the baseline's window goes first, as it stands over the game's. The
# second cube of the field's left border flies right, with its sounds.
stop "$base"
base=""
geometry=$(xwininfo -root -children | awk '/ 760x520\+/ { print $(NF-1); exit }')
IFS='x+' read -r _ _ wx wy <<<"$geometry"
xdotool mousemove $((wx + 26 + 10 + 16)) $((wy + 59 + 10 + 32 + 16)) click 1
sleep 2
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")

awk -v b=$((b1 - b0)) -v g=$((g1 - g0)) -v s="$seconds" -v rss="$rss" -v hwm="$hwm" -v out="$results" 'BEGIN {
  bp = 100 * b / 1e9 / s; gp = 100 * g / 1e9 / s
  printf "%-36s %8.2f %%\n", "idle CPU, baseline (one core)", bp
  printf "%-36s %8.2f %%   (budget 2 %%)\n", "idle CPU, game (one core)", gp
  printf "idle_cpu_baseline_pct %.3f\nidle_cpu_game_pct %.3f\n", bp, gp > out
  if (b > 0) {
    printf "%-36s %8.2f     (goal <= 1.2)\n", "game / baseline", g / b
    printf "idle_cpu_ratio %.3f\n", g / b > out
  } else {
    printf "%-36s %8s\n", "game / baseline", "n/a (the baseline used no CPU)"
  }
  printf "%-36s %8.1f MB\n", "game resident memory, idle", rss / 1024
  printf "%-36s %8.1f MB  (budget 40 MB)\n", "game peak resident memory", hwm / 1024
  printf "peak_rss_mb %.2f\n", hwm / 1024 > out
}'
