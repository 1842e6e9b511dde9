#!/usr/bin/env bash
# The table of budgets, from what bench/run.sh left in RESULTS_DIR: the CSV
# files of the benchmarks, idle_cpu.txt and peak_rss.txt. Fails when a budget
# is missed; a goal that is missed is only reported.
# Usage: bench/summary.sh RESULTS_DIR
set -euo pipefail
dir=${1:?usage: summary.sh RESULTS_DIR}

# The value of COLUMN for benchmark NAME (with or without its "/..." options)
# in the CSV file of BENCH; empty when it is missing or the benchmark failed.
csv() {  # BENCH NAME COLUMN
  local file="$dir/$1.csv"
  [ -f "$file" ] || return 0
  awk -F, -v name="$2" -v column="$3" '
    /^name,/ { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); col[$i] = i }; next }
    !(column in col) { next }
    { n = $1; gsub(/"/, "", n) }
    (n == name || index(n, name "/") == 1) && $(col["error_occurred"]) != "true" { print $(col[column]); exit }
  ' "$file"
}

# The figure NAME of a "name value" file (idle_cpu.txt unless FILE is given).
idle() {  # NAME [FILE]
  local file="$dir/${2:-idle_cpu.txt}"
  [ -f "$file" ] || return 0
  awk -v name="$1" '$1 == name { print $2; exit }' "$file"
}

# The game's wake-ups per second beyond those of the window that waits with
# no time limit (which makes none, so a ratio would say nothing), from FILE
# (wakeups.txt unless given).
wakeups() {  # NAME [FILE]
  local game base file=${2:-wakeups.txt}
  game=$(idle "$1" "$file")
  base=$(idle wakeups_idle_wait_per_s "$file")
  [ -n "$game" ] && [ -n "$base" ] || return 0
  awk -v g="$game" -v b="$base" 'BEGIN { printf "%.3f", g - b }'
}

failed=0
row() {  # WHAT VALUE UNIT LIMIT KIND(budget|goal)
  local what=$1 value=$2 unit=$3 limit=$4 kind=$5 verdict shown
  if [ -z "$value" ]; then
    verdict="not measured"
    shown="-"
    [ "$kind" = budget ] && failed=1
  else
    shown=$(printf '%.2f' "$value")
    if awk -v v="$value" -v l="$limit" 'BEGIN { exit !(v <= l) }'; then
      verdict=$([ "$kind" = budget ] && echo pass || echo met)
    else
      verdict=$([ "$kind" = budget ] && echo FAIL || echo "missed (a goal)")
      [ "$kind" = budget ] && failed=1
    fi
  fi
  printf "%-44s %10s %-3s %6s %-3s %s\n" "$what" "$shown" "$unit" "$limit" "$unit" "$verdict"
}

echo
echo "== Budgets"
printf "%-44s %14s %10s %s\n" "" "measured" "limit" "result"
row "idle tick of the game (scripted host)" "$(csv game_idle_bench BM_GameIdleTick real_time)" us 50 budget
row "idle tick, every arrow handed out again" "$(csv game_idle_bench BM_GameIdleTickAllArrows real_time)" us 50 budget
# Emptied caches make the figure follow the machine's memory and its load, so
# it is held to the tick's limit as a goal only.
row "idle tick of the game, caches emptied" "$(csv game_idle_bench BM_GameIdleTickCold real_time)" us 50 goal
row "pixels presented per idle tick" "$(csv game_idle_bench BM_GameIdleTick presented_px_per_tick)" px 0 budget
row "idle tick, painted in the window's store" "$(csv game_idle_bench BM_GameIdleTickLentStore real_time)" us 50 budget
row "pixels presented per idle tick, store" "$(csv game_idle_bench BM_GameIdleTickLentStore presented_px_per_tick)" px 0 budget
row "start to first frame, Xvfb (mean of 20)" "$(csv startup_bench BM_StartToFirstFrameX11 real_time)" ms 200 budget
row "start to first frame, Xvfb (worst of 20)" "$(csv startup_bench BM_StartToFirstFrameX11 worst_ms)" ms 200 budget
row "idle CPU of the game under Xvfb (one core)" "$(idle idle_cpu_game_pct)" % 2 budget
row "idle CPU, game / baseline" "$(idle idle_cpu_ratio)" "" 1.2 goal
row "peak resident memory of the game" "$(idle peak_rss_mb)" MB 40 budget
row "wake-ups/s, idle game beyond a waiting window" "$(wakeups wakeups_game_idle_per_s)" /s 0.1 budget
row "wake-ups/s, after a move, beyond it" "$(wakeups wakeups_game_after_move_per_s)" /s 0.1 budget
row "peak resident memory, game / idle window" "$(idle peak_rss_ratio peak_rss.txt)" "" 1.8 budget
row "wake-ups/s at scale 2, idle, beyond a window" "$(wakeups wakeups_game_idle_per_s wakeups_s2.txt)" /s 0.1 budget
row "wake-ups/s at scale 2, after a move" "$(wakeups wakeups_game_after_move_per_s wakeups_s2.txt)" /s 0.1 budget
row "peak memory at scale 2, game / same-size window" "$(idle peak_rss_ratio peak_rss_s2.txt)" "" 1.8 budget
# A waited sound holds the game for its length and at most 5 ms more; the
# length is the benchmark's own reading of the sound.
hold() {  # WHAT BENCHMARK
  local length limit
  length=$(csv sound_hold_bench "BM_SoundHold/$2" length_ms)
  limit=$([ -n "$length" ] && awk -v l="$length" 'BEGIN { printf "%.1f", l + 5 }' || echo -)
  row "$1 (${length:-?} ms of sound)" "$(csv sound_hold_bench "BM_SoundHold/$2" hold_ms)" ms "$limit" budget
}
hold "hold of a waited START" START
hold "hold of a waited CLUCK" CLUCK
hold "hold of a waited NEW" NEW
hold "hold of a START after a quiet second" START_after_quiet
# The worst hint of each band, over its starts, its stored solutions and the detours off them.
row "hint, levels 1 to 25 (worst field)" "$(csv hint_bench BM_HintWorst/levels_1_to_25 worst_ms)" ms 1000 budget
row "hint, levels 26 to 30 (worst field)" "$(csv hint_bench BM_HintWorst/levels_26_to_30 worst_ms)" ms 3000 budget
exit $failed
