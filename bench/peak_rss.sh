#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Peak resident memory (VmHWM) of the game beside a minimal SDL window of the
# same size that waits for events with no time limit (bench/idle_wait), in the
# same run: the game is started as a player starts it, with no driver forced,
# a move with its sounds is played, and both are read 3 s later. On a private
# Xvfb unless DISPLAY is set. At a SCALE above 1 the game runs with
# GDK_SCALE=SCALE and the window is of the same pixel size, SCALE times
# 760 x 520 each way, on a private Xvfb they fit.
# Usage: bench/peak_rss.sh BUILD_DIR [RESULTS_FILE [SCALE]]
# RESULTS_FILE receives one "name value" line per figure, for bench/summary.sh.
set -euo pipefail
here=$(dirname "$0")
build=${1:-build}
results=${2:-/dev/null}
scale=${3:-1}
# The waiting window is the baseline.
. "$here/processes.sh"

env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER "$build/bench/idle_wait" "$scale" & base=$!
geometry_of "$base" >/dev/null
env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER GDK_SCALE="$scale" "$build/qz" & game=$!
geometry_of "$game" >/dev/null
sleep 1
play_move "$game"
sleep 3
g=$(hwm "$game")
w=$(hwm "$base")
awk -v g="$g" -v w="$w" -v s="$scale" -v out="$results" 'BEGIN {
  printf "%-36s %8.1f MB\n", "peak resident memory, idle window", w / 1024
  printf "%-36s %8.1f MB\n", "peak resident memory, game", g / 1024
  printf "%-36s %8.2f (scale %d)\n", "game / idle window", g / w, s
  printf "peak_rss_window_mb %.2f\npeak_rss_game_mb %.2f\npeak_rss_ratio %.3f\n", w / 1024, g / 1024, g / w > out
}'
