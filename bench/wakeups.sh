#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Wake-ups of the real game beside bench/idle_wait (a window that waits for
# events with no time limit), idle at level 1 and then after a played move
# with its sounds: voluntary context switches per second summed over every
# thread of each process, over SECONDS each, with the CPU used meanwhile. On
# a private Xvfb unless DISPLAY is set. At a SCALE above 1 the game runs with
# GDK_SCALE=SCALE beside a waiting window of the same pixel size.
# Usage: bench/wakeups.sh BUILD_DIR [SECONDS [RESULTS_FILE [SCALE]]]
# RESULTS_FILE receives one "name value" line per figure, for bench/summary.sh.
set -euo pipefail
here=$(dirname "$0")
build=${1:-build}
seconds=${2:-20}
results=${3:-/dev/null}
scale=${4:-1}
. "$here/processes.sh"

# Voluntary switches over all threads of PID. A thread that ends inside the
# span takes its counts with it, which is reported.
switches() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {printf "%d", n}'; }
tasks() {
  local tasks=(/proc/"$1"/task/*)
  echo "${tasks[@]##*/}"
}
by_thread() {  # PID: "name switches" of each thread
  for t in /proc/"$1"/task/*; do
    printf '%s %s\n' "$(cat "$t/comm")" "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status")"
  done
}

# One span: prints "game_wakeups/s game_cpu% base_wakeups/s" and the game's threads.
span() {  # LABEL
  local gs0 gc0 bs0 gt0 gs1 gc1 bs1
  gt0=$(tasks $game); gs0=$(switches $game); gc0=$(cpu_ns $game); bs0=$(switches $base)
  by_thread $game >"$tmp/before"
  sleep "$seconds"
  gs1=$(switches $game); gc1=$(cpu_ns $game); bs1=$(switches $base)
  by_thread $game >"$tmp/after"
  [ "$(tasks $game)" = "$gt0" ] || echo "wakeups: a thread of the game started or ended during the span ($1)" >&2
  awk -v s="$seconds" -v l="$1" -v g=$((gs1 - gs0)) -v c=$((gc1 - gc0)) -v b=$((bs1 - bs0)) 'BEGIN {
    printf "%-14s game %7.2f wake-ups/s (CPU %.3f %%), idle_wait %6.2f wake-ups/s\n", l, g / s, 100 * c / 1e9 / s, b / s }'
  paste "$tmp/before" "$tmp/after" | awk -v s="$seconds" '$1 == $3 && $4 > $2 { printf "    thread %-16s %7.2f /s\n", $1, ($4 - $2) / s }'
  printf '%s' $((gs1 - gs0)) >"$tmp/game_$1"
  printf '%s' $((bs1 - bs0)) >"$tmp/base_$1"
}

tmp=$(mktemp -d)
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$build/bench/idle_wait" "$scale" & base=$!
sleep 0.5
GDK_SCALE="$scale" "$build/qz" & game=$!
sleep 3  # both settle after start-up; the game's first idle second is over
span idle
# A move; the game's window, shown last, stands over the other.
play_move "$game"
sleep 3  # the flight ends and the audio device has been let go
span after_move
awk -v s="$seconds" -v gi="$(cat "$tmp/game_idle")" -v gm="$(cat "$tmp/game_after_move")" \
    -v bi="$(cat "$tmp/base_idle")" -v out="$results" 'BEGIN {
  printf "wakeups_game_idle_per_s %.3f\nwakeups_game_after_move_per_s %.3f\nwakeups_idle_wait_per_s %.3f\n",
    gi / s, gm / s, bi / s > out }'
rm -rf "$tmp"
