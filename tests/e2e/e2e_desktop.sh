#!/usr/bin/env bash
# The real program on the desktops players have, each on a private Xvfb:
#   bare     the X server alone, no window manager
#   openbox  the X server with a stacking window manager
#   wayland  weston nested in the X server, the program on Wayland without X
# The program starts as a player's would: no video driver named. Each desktop
# is checked by screenshots of the X server's screen and synthetic input
# through it: the window's pixels, a click, a drag of the title strip measured
# to the pixel, a side window's place, the title, Minimise and closing.
#
#   e2e_desktop.sh QZ_EXECUTABLE SOURCE_DIR DESKTOP [SCREENSHOT_FOLDER]
# with QZ_APP_ID the application id the build gave the game (ctest sets it).
#
# Every wait is bounded. Exits 0 when all checks pass, 1 when one fails, and
# with ctest's skip code (77) when a program the desktop needs is missing.
set -u
qz=$1
src=$2
desktop=$3
needs="$(dirname "$0")/../needs.sh"
case $desktop in
  bare) . "$needs" Xvfb xdotool xwininfo xprop xdpyinfo import convert compare od ;;
  openbox) . "$needs" Xvfb xdotool xwininfo xprop xdpyinfo import convert compare od openbox wmctrl ;;
  wayland) . "$needs" Xvfb xdotool xwininfo xprop xdpyinfo import convert compare od weston ;;
  *) echo "unknown desktop: $desktop"; exit 2 ;;
esac

pictures="$src/resources/pictures"
work=$(mktemp -d)
shots=${4:-$work}
mkdir -p "$shots"
pids=()
qz_pid=""
failures=0

cleanup() {
  [ -n "$qz_pid" ] && kill "$qz_pid" 2>/dev/null
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

pass() { echo "ok ($desktop): $*"; }
fail() { echo "FAIL ($desktop): $*"; failures=$((failures + 1)); }
# A failure after which the rest cannot run.
give_up() {
  fail "$*"
  [ -s "$work/qz.log" ] && sed 's/^/qz: /' "$work/qz.log"
  exit 1
}

tenths() { local t=${EPOCHREALTIME/./}; echo $((t / 100000)); }

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local end=$(($(tenths) + $1))
  shift
  while :; do
    "$@" && return 0
    (($(tenths) < end)) || return 1
    sleep 0.1
  done
}

# The pointer in a corner off the program's windows: on Wayland its cursor is
# part of the screenshots. Weston takes the pointer's place from the X server
# only when the pointer enters its window and follows the X server's motions
# relatively from then on, so the pointer enters it once from outside first.
park() { xdotool mousemove 1275 995; sleep 0.1; }

# --- The desktop.

. "$(dirname "$0")/../xvfb.sh"
start_xvfb || give_up "$xvfb_error"
pids+=("$xvfb_pid")
wait_for 100 xdpyinfo >/dev/null 2>&1 || true

# The program as a player starts it: whatever the test environment names for
# the unit tests, no video driver is forced.
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
qz_env=()

case $desktop in
  openbox)
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 100 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
      give_up "openbox did not start: $(cat "$work/openbox.log")"
    ;;
  wayland)
    # A private runtime folder, as a session has one; weston draws into an X
    # window on the Xvfb, where screenshots and synthetic input reach it.
    mkdir -m 700 "$work/runtime"
    XDG_RUNTIME_DIR="$work/runtime" weston --backend=x11-backend.so --use-pixman --socket=qz-e2e \
      --width=1280 --height=1000 --idle-time=0 >"$work/weston.log" 2>&1 &
    pids+=($!)
    if ! wait_for 100 test -S "$work/runtime/qz-e2e"; then
      echo "skipped: weston did not start here: $(tail -n 3 "$work/weston.log" | tr '\n' ' ')"
      exit 77
    fi
    qz_env=(-u DISPLAY XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=qz-e2e)
    ;;
esac

# --- Looking at the screen.

shot() { import -window root "$shots/$1.png"; last="$shots/$1.png"; }

# The top-left corner on the screen of a picture that the last screenshot
# shows unscaled, found by its row ROW of W pixels: "X Y", or nothing.
find_picture() {  # picture row width
  convert "$1" -crop "${3}x1+0+$2" +repage -depth 8 rgb:- | od -An -v -tx1 | tr -d ' \n' >"$work/needle"
  convert "$last" -depth 8 rgb:- | od -An -v -tx1 | tr -d ' \n' >"$work/screen"
  local offset
  for offset in $(grep -ob -f "$work/needle" "$work/screen" | cut -d: -f1); do
    if ((offset % 6 == 0)); then
      echo $((offset / 6 % 1280)) $((offset / 6 / 1280 - $2))
      return
    fi
  done
}

# Pixels of a WxH area at screen (X, Y) of the last screenshot that differ
# from the same area of a picture at (PX, PY).
differing() {  # X Y W H PICTURE PX PY
  convert "$last" -crop "$3x$4+$1+$2" +repage "$work/a.png"
  convert "$5" -crop "$3x$4+$6+$7" +repage -type TrueColor "$work/b.png"
  compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1
}

pixel() { convert "$last" -crop "1x1+$1+$2" +repage -format '%[hex:p{0,0}]' info:; }

# The main window, where the screen shows its top edge: sets win_x, win_y.
find_main() {
  local at
  shot "${1:-main}"
  at=$(find_picture "$pictures/Form1_ImageBk.bmp" 3 760)
  [ -n "$at" ] || return 1
  read -r win_x win_y <<<"$at"
  [ "$(differing "$win_x" "$win_y" 760 8 "$pictures/Form1_ImageBk.bmp" 0 0)" = 0 ]
}

# Screen position of cell (X, Y) of the field or the sample, top-left corner.
cell() {  # BOARD_LEFT X Y
  echo $((win_x + $1 + 10 + ($2 - 1) * 32)) $((win_y + 59 + 10 + ($3 - 1) * 32))
}

# The X window of the program's main window: the client, which has a class,
# not a frame of the window manager around it.
main_xid() { xwininfo -root -tree | awk '/ 760x520\+/ && !/\(\)/ { print $1; exit }'; }

# Moves the pointer from (X, Y) by (DX, DY) in STEPS even steps with a button held.
drag() {  # X Y DX DY STEPS [DELAY]
  local x=$1 y=$2 dx=$3 dy=$4 steps=$5 delay=${6:-0.05}
  xdotool mousemove "$x" "$y" mousedown 1
  sleep 0.1
  for ((k = 1; k <= steps; k++)); do
    xdotool mousemove $((x + dx * k / steps)) $((y + dy * k / steps))
    sleep "$delay"
  done
  sleep 0.1
  xdotool mouseup 1
}

# --- The program.

xdotool mousemove 5 1015
park
env "${qz_env[@]}" PATH="$PATH" "$qz" >"$work/qz.log" 2>&1 &
qz_pid=$!

if wait_for 100 find_main start; then
  pass "the main window shows at $win_x,$win_y"
else
  give_up "no main window on the screen"
fi
first_frame() {
  find_main start && [ "$(differing $(cell 26 1 1) 32 32 "$pictures/Form1_imSource.bmp" 0 0)" = 0 ]
}
wait_for 50 first_frame || give_up "the field never showed its corner cube"
# The title strip carries the two flat buttons, drawn over the picture.
if [ "$(differing $((win_x + 0)) $((win_y + 0)) 690 59 "$pictures/Form1_ImageBk.bmp" 0 0)" = 0 ] &&
  [ "$(differing $(cell 26 1 5) 32 32 "$pictures/Form1_imRight.bmp" 0 0)" = 0 ] &&
  [ "$(differing $(cell 399 5 5) 32 32 "$pictures/Form1_imSource.bmp" 0 0)" = 0 ]; then
  pass "the window's pixels are exact"
else
  fail "the window's pixels differ from the pictures"
fi

# The title and the class, as the window list and the desktop entry see them.
if [ "$desktop" != wayland ]; then
  xid=$(main_xid)
  title=$(xprop -id "$xid" _NET_WM_NAME 2>/dev/null)
  [ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Q-Z"' ] && pass "the window's title is Q-Z" || fail "title: $title"
  class=$(xprop -id "$xid" WM_CLASS 2>/dev/null)
  id=${QZ_APP_ID:-}
  case $class in *"\"$id\", \"$id\""*) pass "the window's class is $id" ;; *) fail "class: $class" ;; esac
fi

# A click on a border cube launches it along its row.
read -r x y < <(cell 26 1 5)
xdotool mousemove $((x + 16)) $((y + 16)) click 1
park
landed() {
  shot launch
  [ "$(differing $(cell 26 9 5) 32 32 "$pictures/Form1_imSource.bmp" 0 0)" = 0 ] &&
    [ "$(differing $(cell 26 1 5) 32 32 "$pictures/Form1_imRight.bmp" 0 0)" = 0 ]
}
wait_for 50 landed && pass "a click launches a cube" || fail "no cube landed on (9, 5)"
# Clear puts the field back to the bare ring.
xdotool mousemove $((win_x + 26 + 170)) $((win_y + 414 + 12)) click 1
park
cleared() {
  shot clear
  [ "$(differing $(cell 26 9 5) 32 32 "$pictures/Form1_ImageBk.bmp" $((26 + 10 + 256)) $((59 + 10 + 128)))" = 0 ]
}
wait_for 50 cleared && pass "Clear empties the field" || fail "the cube on (9, 5) stayed after Clear"

# Drags the title strip by (DX, DY) and checks where the window went.
check_drag() {  # what DX DY STEPS [DELAY]
  local what=$1 dx=$2 dy=$3 from_x=$win_x from_y=$win_y
  drag $((win_x + 150)) $((win_y + 20)) "$dx" "$dy" "$4" "${5:-0.05}"
  park
  moved() { find_main drag && [ "$win_x,$win_y" = "$((from_x + dx)),$((from_y + dy))" ]; }
  if wait_for 30 moved; then pass "$what moves the window by ($dx, $dy)"
  else fail "$what: the window went from $from_x,$from_y to ${win_x:-?},${win_y:-?}, not by ($dx, $dy)"; fi
}

# Opens a side window by its button below the boards and closes it by a click
# on its picture (or at a point of its own); it must show centred on the main
# window where the program places windows, and anywhere where the desktop does.
check_side_window() {  # what button_x picture row width height [close_x close_y]
  local what=$1 name=$3 row=$4 width=$5 picture="$pictures/$3.bmp" at
  local want_x=$((win_x + (760 - $5) / 2)) want_y=$((win_y + (520 - $6) / 2))
  xdotool mousemove $((win_x + $2)) $((win_y + 482 + 12)) click 1
  park
  opened() { shot "$name"; at=$(find_picture "$picture" "$row" "$width"); [ -n "$at" ]; }
  if ! wait_for 50 opened; then
    fail "$what did not open"
    return
  fi
  if [ "$desktop" = wayland ]; then pass "$what opens at ${at/ /,}"
  elif [ "$at" = "$want_x $want_y" ]; then pass "$what opens centred on the main window"
  else fail "$what opened at ${at/ /,}, not centred on the main window at $want_x,$want_y"; fi
  read -r x y <<<"$at"
  xdotool mousemove $((x + ${7:-$((width / 2))})) $((y + ${8:-20})) click 1
  park
  closed() { shot "$name-closed"; [ -z "$(find_picture "$picture" "$row" "$width")" ]; }
  wait_for 50 closed && pass "a click closes $what" || fail "$what did not close"
}

# The close button's frame, raised under a resting pointer.
hover_lights() {
  local bx=$((win_x + 8 + 716)) by=$((win_y + 8 + 6))
  xdotool mousemove $((bx + 5)) $((by + 5))
  sleep 0.1
  xdotool mousemove $((bx + 11)) $((by + 8))
  framed() { shot hover; [ "$(pixel "$bx" "$by")" = FFFFFF ]; }
  wait_for 30 framed
}

minimise() { xdotool mousemove $((win_x + 8 + 692 + 11)) $((win_y + 8 + 6 + 8)) click 1; }

case $desktop in
  bare)
    check_side_window Rules 286 frmRules_imgEng 100 500 400
    # With no window manager the focus comes back to the main window only when
    # the program hands it over; a fast drag that leaves the window upwards
    # needs it, twice.
    check_drag "a fast drag out of the window" 120 -90 2 0.02
    check_drag "a second fast drag out of the window" -200 -40 2 0.02
    check_side_window About 106 frmAbout_imAbout 50 447 196
    check_side_window Options 568 frmOption_imAbout 20 255 167 132 127
    # Nothing iconifies here: the window stays, and hover keeps working.
    minimise
    sleep 0.5
    find_main minimised && pass "Minimise leaves the window on the screen here" ||
      fail "the window left the screen on Minimise"
    hover_lights && pass "hover works after Minimise" || fail "no hover frame after Minimise"
    ;;
  openbox)
    check_drag "a drag of the title strip" 100 50 7
    # The window manager moves the window (Alt+drag): the side window opened
    # next is centred on the new place.
    from_x=$win_x from_y=$win_y
    xdotool keydown alt
    drag $((win_x + 300)) $((win_y + 250)) 120 80 6
    xdotool keyup alt
    moved_by_wm() { find_main wm-move && [ "$win_x,$win_y" = "$((from_x + 120)),$((from_y + 80))" ]; }
    wait_for 30 moved_by_wm && pass "Alt+drag moves the window by (120, 80)" ||
      fail "after Alt+drag the window is at ${win_x:-?},${win_y:-?}, not $((from_x + 120)),$((from_y + 80))"
    check_side_window About 106 frmAbout_imAbout 50 447 196
    check_side_window Options 568 frmOption_imAbout 20 255 167 132 127
    # Minimise iconifies; the window manager brings the window back, and
    # hover works again.
    minimise
    iconified() { xwininfo -id "$xid" | grep -q 'IsUnMapped'; }
    wait_for 30 iconified && pass "Minimise iconifies the window" || fail "the window did not iconify"
    wmctrl -i -a "$xid"
    wait_for 30 find_main restored && pass "the window manager restores it" || fail "the window did not come back"
    hover_lights && pass "hover works after Minimise" || fail "no hover frame after Minimise and restore"
    ;;
  wayland)
    # The compositor moves the window by the title strip.
    check_drag "a drag of the title strip" $((win_x > 400 ? -100 : 100)) $((win_y > 300 ? -75 : 75)) 5
    check_side_window About 106 frmAbout_imAbout 50 447 196
    check_side_window Rules 286 frmRules_imgEng 100 500 400
    check_side_window Options 568 frmOption_imAbout 20 255 167 132 127
    hover_lights && pass "hover lights the close button's frame" || fail "no hover frame"
    ;;
esac

# Closing: the window manager's close request where there is one, the close
# button elsewhere; either ends the program.
if [ "$desktop" = openbox ]; then
  wmctrl -c Q-Z
  how="the window manager's close request"
else
  xdotool mousemove $((win_x + 8 + 716 + 11)) $((win_y + 8 + 6 + 8)) click 1
  how="the close button"
fi
if wait_for 50 bash -c "! kill -0 $qz_pid 2>/dev/null"; then
  status=0
  wait "$qz_pid" || status=$?
  qz_pid=""
  [ "$status" = 0 ] && pass "$how ends the program" || fail "exit status $status after $how"
else
  fail "still running after $how"
fi

# Minimise on Wayland: the compositor hides the window (weston shows no
# taskbar to bring it back) and the game goes on; a new start, as it ends
# there only by a signal.
if [ "$desktop" = wayland ]; then
  env "${qz_env[@]}" PATH="$PATH" "$qz" >"$work/qz.log" 2>&1 &
  qz_pid=$!
  wait_for 100 find_main restart || give_up "no main window on the second start"
  minimise
  park
  gone() { shot minimised; ! find_main minimised; }
  wait_for 30 gone && pass "Minimise hides the window" || fail "the window stayed on Minimise"
  kill -0 "$qz_pid" 2>/dev/null && pass "the game goes on minimised" || fail "the game ended on Minimise"
  kill -TERM "$qz_pid"
  status=0
  wait "$qz_pid" || status=$?
  qz_pid=""
  [ "$status" = 0 ] || fail "exit status $status on SIGTERM while minimised"
fi

[ "$shots" = "$work" ] || echo "screenshots in $shots"
[ "$failures" = 0 ] || { [ -s "$work/qz.log" ] && sed 's/^/qz: /' "$work/qz.log"; exit 1; }
