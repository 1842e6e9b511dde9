#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the game beside a minimal SDL window of the
# same size that waits for events with no time limit (bench/idle_wait), in the
# same run: the game is started as a player starts it, with no driver forced,
# a move with its sounds is played, and both are read 3 s later. On a private
# Xvfb unless DISPLAY is set.
# Usage: bench/peak_rss.sh BUILD_DIR [RESULTS_FILE]
# RESULTS_FILE receives one "name value" line per figure, for bench/summary.sh.
set -euo pipefail
here=$(dirname "$0")
build=${1:-build}
results=${2:-/dev/null}
. "$here/../tests/xvfb.sh"
. "$here/main_window.sh"

started=()  # the processes this script started, ended and waited for at its exit
trap 'for p in "${started[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; stop_xvfb' EXIT
[ -n "${DISPLAY:-}" ] || start_xvfb || { echo "bench: $xvfb_error" >&2; exit 1; }

# The client-area geometry WIDTHxHEIGHT+X+Y of the shown window of process PID.
geometry_of() {  # PID
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n 1) || return 1
  xwininfo -id "$id" | awk '/-geometry/ { print $2 }'
}

env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER "$build/bench/idle_wait" & window=$!
started+=("$window")
geometry_of "$window" >/dev/null
env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER "$build/qz" & game=$!
started+=("$game")
geometry=$(geometry_of "$game")
IFS='x+' read -r _ _ wx wy <<<"$geometry"
sleep 1
# The second cube of the field's left border flies right, with its sounds.
read -r cx cy <<<"$(field_cell "$wx" "$wy" 1 2)"
xdotool mousemove "$cx" "$cy" click 1
sleep 3
hwm() { awk '/VmHWM/ { print $2 }' "/proc/$1/status"; }
g=$(hwm "$game")
w=$(hwm "$window")
awk -v g="$g" -v w="$w" -v out="$results" 'BEGIN {
  printf "%-36s %8.1f MB\n", "peak resident memory, idle window", w / 1024
  printf "%-36s %8.1f MB\n", "peak resident memory, game", g / 1024
  printf "%-36s %8.2f\n", "game / idle window", g / w
  printf "peak_rss_window_mb %.2f\npeak_rss_game_mb %.2f\npeak_rss_ratio %.3f\n", w / 1024, g / 1024, g / w > out
}'
