#!/usr/bin/env bash
# Idle CPU of the real game under Xvfb beside the idle baseline, over the same
# span in the same run, and the game's resident memory.
# Usage: bench/idle_cpu.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}

display=""
for n in $(seq 140 199); do
  if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "idle_cpu: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $pids $xvfb 2>/dev/null || true' EXIT
pids=""
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

# Nanoseconds on a CPU, over all threads of the process.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{t += $1} END {printf "%d", t}'; }

export DISPLAY=$display SDL_AUDIODRIVER=dummy
"$build/bench/idle_baseline" & base=$!
"$build/qz" & game=$!
pids="$base $game"
sleep 2  # let both settle after start-up
b0=$(cpu_ns $base); g0=$(cpu_ns $game)
sleep "$seconds"
b1=$(cpu_ns $base); g1=$(cpu_ns $game)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$game/status")
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")

awk -v b=$((b1 - b0)) -v g=$((g1 - g0)) -v s="$seconds" -v rss="$rss" -v hwm="$hwm" 'BEGIN {
  bp = 100 * b / 1e9 / s; gp = 100 * g / 1e9 / s
  printf "%-34s %10.2f %%\n", "idle CPU, baseline (one core)", bp
  printf "%-34s %10.2f %%   (budget 2 %%)\n", "idle CPU, game (one core)", gp
  if (b > 0) printf "%-34s %10.2f     (goal <= 1.2)\n", "game / baseline", g / b
  else printf "%-34s %10s\n", "game / baseline", "n/a (baseline used no tick)"
  printf "%-34s %10.1f MB\n", "game resident memory", rss / 1024
  printf "%-34s %10.1f MB  (budget 40 MB)\n", "game peak resident memory", hwm / 1024
}'
