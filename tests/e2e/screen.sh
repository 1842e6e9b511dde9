# shellcheck shell=bash source-path=SCRIPTDIR
# The helpers of every end-to-end script, sourced after it has set:
#   label     the run's name in what it prints (its ctest name)
#   qz        the program's executable
#   pictures  the committed pictures (resources/pictures)
#   shots     a folder that keeps the screenshots (optional: the scratch folder)
# It makes the scratch folder `work` and, at the exit, ends what the script
# started and removes it. A check that fails calls `fail`, which says what was
# expected and what was seen and exits 1; a missing program skips first
# through tests/needs.sh.
: "${label:?}" "${qz:?}" "${pictures:?}"
. "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../../bench/main_window.sh"

work=$(mktemp -d)
shots=${shots:-$work}
mkdir -p "$shots"
qz_pid=""   # the running program, started by start_qz
helpers=()  # the helper processes (a window manager, a compositor), ended last first
last=""     # the last screenshot, which the picture checks read
seen=""     # what the last picture check that failed saw there

# Prints an "ok" line for a check that held.
pass() { echo "ok ($label): $*"; }

# Runs a check that says in `seen` what it saw: an "ok" line when it holds,
# the end of the run otherwise.
expect() {  # WHAT CHECK...
  local what=$1
  shift
  "$@" || fail "$what" "$seen"
  pass "$what"
}

# Ends the run as failed: the expectation, what was seen instead, the last
# screenshot (kept as /tmp/LABEL-failed.png) and what the program printed.
fail() {  # EXPECTED SEEN
  echo "FAIL ($label): expected $1; saw $2" >&2
  if [ -n "$last" ] && [ -f "$last" ]; then
    cp "$last" "/tmp/$label-failed.png" && echo "screenshot: /tmp/$label-failed.png" >&2
  fi
  [ -s "$work/err" ] && sed 's/^/qz stderr: /' "$work/err" >&2
  [ -s "$work/out" ] && sed 's/^/qz stdout: /' "$work/out" >&2
  exit 1
}

# At the exit: a stop that no `exit` asked for (a command that failed under
# set -e) is said too, then the program, the helpers and the X server end.
finish() {  # STATUS COMMAND
  if [ "$1" != 0 ] && [[ $2 != exit* ]]; then
    echo "FAIL ($label): expected every step to run; saw \`$2\` fail (status $1)" >&2
  fi
  [ -z "$qz_pid" ] || kill -KILL "$qz_pid" 2>/dev/null || true
  local i
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do kill "${helpers[i]}" 2>/dev/null || true; done
  stop_xvfb
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap 'finish $? "$BASH_COMMAND"' EXIT

# Starts weston nested in the X server, on the Wayland socket NAME with these
# options of its output (--width, --height, --scale), in a private runtime
# folder of mode 0700 as a session has one, and waits for its socket; where
# weston does not start here the run is skipped. Sets weston_pid, and
# wayland_env: the changes to the environment (for start_qz) that put the
# program on it.
start_weston() {  # NAME [OPTION...]
  local name=$1
  shift
  [ -d "$work/runtime" ] || mkdir -m 700 "$work/runtime"
  XDG_RUNTIME_DIR="$work/runtime" weston --backend=x11-backend.so --use-pixman --socket="$name" --idle-time=0 "$@" \
    >"$work/weston.log" 2>&1 &
  weston_pid=$!
  helpers+=("$weston_pid")
  if ! wait_for 100 test -S "$work/runtime/$name"; then
    echo "skipped: weston did not start here: $(tail -n 3 "$work/weston.log" | tr '\n' ' ')"
    exit 77
  fi
  # shellcheck disable=SC2034 # read by the scripts that source this
  wayland_env=(-u DISPLAY XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY="$name")
}

# The wall clock in milliseconds.
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# Runs the command after TENTHS until it succeeds, a tenth of a second apart,
# for at most TENTHS tenths of a second of the wall clock.
wait_for() {  # TENTHS COMMAND...
  local end=$(($(now_ms) + $1 * 100))
  shift
  while :; do
    "$@" && return 0
    (($(now_ms) < end)) || return 1
    sleep 0.1
  done
}

# Starts the program in the background with these changes to the environment
# (env's VAR=VALUE and -u VAR); its output goes to work/out and work/err.
# SIGINT comes as a terminal's Ctrl-C sends it: a background command of a
# script starts with it ignored.
start_qz() {  # [ENV...]
  env --default-signal=INT "$@" "$qz" >"$work/out" 2>"$work/err" &
  qz_pid=$!
}

# Succeeds once the program started last has ended.
qz_gone() { ! kill -0 "$qz_pid" 2>/dev/null; }

# Waits up to TENTHS for the program to end with STATUS, and says how long it
# took from SINCE (ms, now unless given).
expect_end() {  # WHAT TENTHS STATUS [SINCE]
  local since=${4:-$(now_ms)} step status=0
  for ((step = 0; step < $2 * 5; step++)); do
    qz_gone && break
    sleep 0.02
  done
  qz_gone || fail "the program to end ($1) within $(($2 / 10)) s" "it still running"
  wait "$qz_pid" || status=$?
  qz_pid=""
  [ "$status" = "$3" ] || fail "exit status $3 ($1)" "exit status $status"
  echo "  $1: ended in $(($(now_ms) - since)) ms"
}

# --- The screen.

# Takes a screenshot of the X server's screen as shots/NAME.png ("shot"
# unless named); the picture checks read it.
shot() {  # [NAME]
  last="$shots/${1:-shot}.png"
  import -window root "$last"
}

# The number of pixels of a WxH area at screen (X, Y) of the last screenshot
# that differ from the same area at (PX, PY) of the committed picture NAME.
differing() {  # X Y W H NAME PX PY
  convert "$last" -crop "$3x$4+$1+$2" +repage "$work/a.png"
  convert "$pictures/$5.bmp" -crop "$3x$4+$6+$7" +repage -type TrueColor "$work/b.png"
  { compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true; } | cut -d' ' -f1
}

# Succeeds when that area shows the picture's pixels exactly; otherwise says in
# `seen` what differed.
shows() {  # X Y W H NAME PX PY
  local n
  n=$(differing "$@")
  [ "$n" = 0 ] && return 0
  seen="$n pixels of the $3x$4 area at $1,$2 differ from $5"
  return 1
}

# Succeeds when the last screenshot shows the whole picture NAME at (X, Y).
shows_picture() {  # X Y NAME
  local w h
  read -r w h < <(identify -format '%w %h\n' "$pictures/$3.bmp")
  shows "$1" "$2" "$w" "$h" "$3" 0 0
}

# The colour of a pixel of the last screenshot, as RRGGBB.
pixel() { convert "$last" -crop "1x1+$1+$2" +repage -format '%[hex:p{0,0}]' info:; }

# The top-left corner on the screen of a picture that the last screenshot
# shows unscaled, found by its row ROW of WIDTH pixels: "X Y", or nothing.
find_picture() {  # NAME ROW WIDTH
  convert "$pictures/$1.bmp" -crop "${3}x1+0+$2" +repage -depth 8 rgb:- | od -An -v -tx1 | tr -d ' \n' >"$work/needle"
  convert "$last" -depth 8 rgb:- | od -An -v -tx1 | tr -d ' \n' >"$work/screen"
  local offset
  while read -r offset; do
    if ((offset % 6 == 0)); then
      echo $((offset / 6 % xvfb_width)) $((offset / 6 / xvfb_width - $2))
      return
    fi
  done < <(grep -ob -f "$work/needle" "$work/screen" | cut -d: -f1)
}

# --- The main window.

# The main window's geometry as the X server has it, WIDTHxHEIGHT+X+Y:
# the program's own window, without a window manager's frame. (The awk reads
# to the end: a reader that leaves early makes xwininfo fail on a closed pipe.)
main_geometry() {
  xwininfo -root -children | awk -v size=" ${main_w}x${main_h}+" '!found && index($0, size) { print $(NF-1); found = 1 }'
}

# Where the X server has the main window: sets geometry, win_x and win_y.
main_from_x() {
  geometry=$(main_geometry)
  [ -n "$geometry" ] || return 1
  IFS='x+' read -r _ _ win_x win_y <<<"$geometry"
}

# Where the screen shows the main window's top edge, in screenshot NAME
# ("main" unless named): sets win_x and win_y. This needs no X window of the
# program's, so it finds the window on Wayland too.
find_main() {  # [NAME]
  local at
  shot "${1:-main}"
  at=$(find_picture Form1_ImageBk 3 "$main_w")
  [ -n "$at" ] || { seen="no main window on the screen"; return 1; }
  read -r win_x win_y <<<"$at"
  shows "$win_x" "$win_y" "$main_w" 8 Form1_ImageBk 0 0
}

# The screen position at which a WxH side window stands centred on the main window.
centred() { echo $((win_x + (main_w - $1) / 2)) $((win_y + (main_h - $2) / 2)); }

# Screen position of cell (X, Y) of the field or the sample, top-left corner.
cell() { board_cell "$1" "$win_x" "$win_y" "$2" "$3"; }  # field|sample X Y

# Succeeds when the last screenshot shows the picture NAME on the cell.
shows_cube() {  # field|sample X Y NAME
  local x y
  read -r x y < <(cell "$1" "$2" "$3")
  shows "$x" "$y" "$cube_size" "$cube_size" "$4" 0 0
}

# Succeeds when the last screenshot shows the bare background on the cell.
shows_empty() {  # field|sample X Y
  local x y
  read -r x y < <(cell "$1" "$2" "$3")
  shows "$x" "$y" "$cube_size" "$cube_size" Form1_ImageBk $((x - win_x)) $((y - win_y))
}

# A left click at a screen position, through the X server.
click() { xdotool mousemove "$1" "$2" click 1; }

# A click in the middle of a cell.
click_cell() {  # field|sample X Y
  local x y
  read -r x y < <(cell "$1" "$2" "$3")
  click $((x + cube_size / 2)) $((y + cube_size / 2))
}

# A click on one of the main window's buttons, at the same point of it each time.
press() {  # about | rules | options | clear | minimise | close
  local at dx dy
  case $1 in
    about) at="106 494" ;;
    rules) at="286 494" ;;
    options) at="568 494" ;;
    clear) at="196 426" ;;
    minimise) at="711 22" ;;
    close) at="735 22" ;;
  esac
  read -r dx dy <<<"$at"
  click $((win_x + dx)) $((win_y + dy))
}

# --- What the game shows.

# Succeeds once the main window's first frame is up: the field's top-left
# corner cube shows where the X server has the window (it is placed when it
# is first shown).
first_frame() {
  main_from_x || { seen="no main window"; return 1; }
  shot
  shows_cube field 1 1 Form1_imSource
}

# Waits up to TENTHS for the first frame, or ends the run.
await_first_frame() {  # TENTHS
  wait_for "$1" first_frame || fail "the first frame within $(($1 / 10)) s" "$seen"
}

# A click on the border cube (1, 5) of the field, which flies right along row 5.
launch() { click_cell field 1 5; }

# Succeeds once the launched cube has stopped on (9, 5), before the far
# border, and the cell it flew through shows the background again.
landed() {
  shot
  shows_cube field 9 5 Form1_imSource && shows_empty field 2 5
}

# Succeeds when a screenshot shows the close button's frame raised, as it
# is under a resting pointer: its top-left corner white.
close_framed() {
  local at
  shot hover
  at=$(pixel $((win_x + 724)) $((win_y + 14)))
  [ "$at" = FFFFFF ] && return 0
  seen="the close button's corner in $at"
  return 1
}

# Brings the pointer to rest over the close button, in two moves as a hand
# does, and succeeds once its frame shows raised.
hover_lights() {
  xdotool mousemove $((win_x + 724 + 5)) $((win_y + 14 + 5))
  sleep 0.1
  xdotool mousemove $((win_x + 724 + 11)) $((win_y + 14 + 8))
  wait_for 30 close_framed
}

# Succeeds when a screenshot shows About centred on the main window.
about_open() {
  local x y
  read -r x y < <(centred 447 196)
  shot about
  shows_picture "$x" "$y" frmAbout_imAbout
}

# Opens About by its button and waits until it shows.
open_about() {
  press about
  wait_for 50 about_open || fail "About centred on the main window" "$seen"
}

# Level 1 falls to eight launches from (5, 1) and eight from (6, 1), each
# once the move before has ended.
solve_level_one() {
  local column
  for column in 5 6; do
    for _ in 1 2 3 4 5 6 7 8; do
      click_cell field "$column" 1
      sleep 0.6
    done
  done
}
