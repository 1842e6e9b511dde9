#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The real program on the desktops players have, each on a private Xvfb:
#   bare     the X server alone, no window manager
#   openbox  the X server with a stacking window manager
#   wayland  weston nested in the X server, the program on Wayland without X
# The program starts as a player's would: no video driver named. Each desktop
# is checked by screenshots of the X server's screen and synthetic input
# through it: the window's pixels, a click, a drag of the title strip measured
# to the pixel, a side window's place, Ctrl+Z taking a launch back, H marking
# a cube, Escape closing About, the title, Minimise and closing.
#
#   e2e_desktop.sh QZ_EXECUTABLE SOURCE_DIR DESKTOP [SCREENSHOT_FOLDER]
# with QZ_APP_ID the application id the build gave the game (ctest sets it).
#
# Every wait is bounded. Exits 0 when all checks pass, 1 when one fails, and
# with ctest's skip code (77) when a program the desktop needs is missing.
set -euo pipefail
qz=$1
desktop=$3
label="e2e_desktop_$desktop"
case $desktop in
  bare) server=() ;;
  openbox) server=(openbox wmctrl) ;;
  wayland) server=(weston) ;;
  *) echo "unknown desktop: $desktop"; exit 2 ;;
esac
. "$(dirname "$0")/../needs.sh" Xvfb xdotool xwininfo xprop xdpyinfo import convert compare identify od "${server[@]}"

pictures="$2/resources/pictures"
shots=${4:-}
. "$(dirname "$0")/screen.sh"

# The pointer in a corner off the program's windows: on Wayland its cursor is
# part of the screenshots. Weston takes the pointer's place from the X server
# only when the pointer enters its window and follows the X server's motions
# relatively from then on, so the pointer enters it once from outside first.
park() { xdotool mousemove 1275 995; sleep 0.1; }

# --- The desktop.

start_xvfb || fail "an X server" "$xvfb_error"
wait_for 100 xdpyinfo >/dev/null 2>&1 || true

# The program as a player starts it: whatever the test environment names for
# the unit tests, no video driver is forced.
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
qz_env=()

case $desktop in
  openbox)
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    helpers+=($!)
    wm_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]; }
    wait_for 100 wm_up || fail "openbox running" "$(cat "$work/openbox.log")"
    ;;
  wayland)
    # weston draws into an X window on the Xvfb, where screenshots and
    # synthetic input reach it.
    start_weston qz-e2e --width=1280 --height=1000
    qz_env=("${wayland_env[@]}")
    ;;
esac

# The X window of the program's main window: the client, which has a class,
# not a frame of the window manager around it.
main_xid() {
  xwininfo -root -tree | awk -v size=" ${main_w}x${main_h}+" '!found && index($0, size) && !/\(\)/ { print $1; found = 1 }'
}

# Moves the pointer from (X, Y) by (DX, DY) in STEPS even steps with a button held.
drag() {  # X Y DX DY STEPS [DELAY]
  local x=$1 y=$2 dx=$3 dy=$4 steps=$5 delay=${6:-0.05} k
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
start_qz "${qz_env[@]}"

wait_for 100 find_main start || fail "the main window on the screen" "$seen"
pass "the main window shows at $win_x,$win_y"
on_screen_first_frame() { find_main start && shows_cube field 1 1 Form1_imSource; }
wait_for 50 on_screen_first_frame || fail "the field's corner cube" "$seen"
# The title strip carries the two flat buttons, drawn over the picture.
exact() {
  shows "$win_x" "$win_y" 690 59 Form1_ImageBk 0 0 && shows_cube field 1 5 Form1_imRight &&
    shows_cube sample 5 5 Form1_imSource
}
expect "the window's pixels are exactly the pictures'" exact

# The title and the class, as the window list and the desktop entry see them.
if [ "$desktop" != wayland ]; then
  xid=$(main_xid)
  title=$(xprop -id "$xid" _NET_WM_NAME 2>/dev/null || true)
  [ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Q-Z"' ] || fail "the title Q-Z" "$title"
  pass "the window's title is Q-Z"
  class=$(xprop -id "$xid" WM_CLASS 2>/dev/null || true)
  id=${QZ_APP_ID:?}
  [[ $class == *"\"$id\", \"$id\""* ]] || fail "the class $id" "$class"
  pass "the window's class is $id"
fi

# A digest of the pixels of a WxH area at (X, Y) of the screenshot NAME.
area_of() {  # NAME X Y W H
  convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage rgb:- | md5sum
}
# The same of the whole play field.
field_of() {  # NAME
  local x y
  read -r x y < <(cell field 1 1)
  area_of "$1" "$x" "$y" $((10 * cube_size)) $((10 * cube_size))
}

# A click on a border cube launches it along its row.
park
shot before-launch
launch
park
launched() {
  shot launch
  shows_cube field 9 5 Form1_imSource && shows_cube field 1 5 Form1_imRight
}
expect "a click launches a cube" wait_for 50 launched
# Ctrl+Z takes the launch back: every pixel of the field is the start's again.
xdotool key ctrl+z
undone() {
  seen=""
  shot undone
  [ "$(field_of undone)" = "$(field_of before-launch)" ] || seen="a field that is not the start's"
  [ -z "$seen" ]
}
expect "Ctrl+Z gives back the field's pixels" wait_for 50 undone
# H marks the cube to click first with a frame around its cell: on level 1
# the top border's fifth cube, which still shows its arrow.
xdotool key h
marked() {
  local x y
  seen=""
  shot hint
  read -r x y < <(cell field 5 1)
  [ "$(area_of hint $((x - 3)) $((y - 3)) $((cube_size + 6)) 3)" != "$(area_of undone $((x - 3)) $((y - 3)) $((cube_size + 6)) 3)" ] ||
    seen="no frame around the cell (5, 1)"
  [ -z "$seen" ] && shows_cube field 5 1 Form1_imDown
}
expect "H marks the cube to click first" wait_for 50 marked
# Clear puts the field back to the bare ring.
press clear
park
cleared() { shot clear; shows_empty field 9 5; }
expect "Clear empties the field" wait_for 50 cleared

# Drags the title strip by (DX, DY) and checks where the window went.
check_drag() {  # what DX DY STEPS [DELAY]
  local what=$1 dx=$2 dy=$3 from_x=$win_x from_y=$win_y
  drag $((win_x + 150)) $((win_y + 20)) "$dx" "$dy" "$4" "${5:-0.05}"
  park
  moved() { find_main drag && [ "$win_x,$win_y" = "$((from_x + dx)),$((from_y + dy))" ]; }
  wait_for 30 moved ||
    fail "$what to move the window from $from_x,$from_y by ($dx, $dy)" "it at ${win_x:-?},${win_y:-?}"
  pass "$what moves the window by ($dx, $dy)"
}

# Opens a side window by its button below the boards; it must show centred on
# the main window where the program places windows, and anywhere where the
# desktop does. Its place is left in x and y.
open_side_window() {  # what button picture row width height
  local what=$1 name=$3 row=$4 width=$5 at want
  want=$(centred "$5" "$6")
  press "$2"
  park
  opened() { shot "$name"; at=$(find_picture "$name" "$row" "$width"); [ -n "$at" ]; }
  wait_for 50 opened || fail "$what open" "no $name on the screen"
  if [ "$desktop" = wayland ]; then
    pass "$what opens at ${at/ /,}"
  else
    [ "$at" = "$want" ] || fail "$what centred on the main window at ${want/ /,}" "it at ${at/ /,}"
    pass "$what opens centred on the main window"
  fi
  read -r x y <<<"$at"
}

# Waits until the side window is gone, closed by HOW.
expect_side_window_closed() {  # what picture row width how
  local what=$1 name=$2 row=$3 width=$4 how=$5
  park
  closed() { shot "$name-closed"; [ -z "$(find_picture "$name" "$row" "$width")" ]; }
  wait_for 50 closed || fail "$what closed by $how" "it still open"
  pass "$how closes $what"
}

# A side window opened, then closed by a click on its picture (or at a point
# of its own).
check_side_window() {  # what button picture row width height [close_x close_y]
  open_side_window "$@"
  click $((x + ${7:-$(($5 / 2))})) $((y + ${8:-20}))
  expect_side_window_closed "$1" "$3" "$4" "$5" "a click"
}

# A side window opened, then closed by a key, which reaches the window with
# the keyboard focus.
check_side_window_key() {  # key what button picture row width height
  local key=$1
  shift
  open_side_window "$@"
  xdotool key "$key"
  expect_side_window_closed "$1" "$3" "$4" "$5" "$key"
}

case $desktop in
  bare)
    check_side_window Rules rules frmRules_imgEng 100 500 400
    # With no window manager the focus comes back to the main window only when
    # the program hands it over; a fast drag that leaves the window upwards
    # needs it, twice.
    check_drag "a fast drag out of the window" 120 -90 2 0.02
    check_drag "a second fast drag out of the window" -200 -40 2 0.02
    check_side_window About about frmAbout_imAbout 50 447 196
    check_side_window_key Escape About about frmAbout_imAbout 50 447 196
    check_side_window Options options frmOption_imAbout 20 255 167 132 127
    # Nothing iconifies here: the window stays, and hover keeps working.
    press minimise
    sleep 0.5
    expect "Minimise leaves the window on the screen here" find_main minimised
    expect "hover works after Minimise" hover_lights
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
    wait_for 30 moved_by_wm ||
      fail "Alt+drag to move the window to $((from_x + 120)),$((from_y + 80))" "it at ${win_x:-?},${win_y:-?}"
    pass "Alt+drag moves the window by (120, 80)"
    check_side_window About about frmAbout_imAbout 50 447 196
    check_side_window_key Escape About about frmAbout_imAbout 50 447 196
    check_side_window Options options frmOption_imAbout 20 255 167 132 127
    # Minimise iconifies; the window manager brings the window back, and
    # hover works again.
    press minimise
    iconified() { [[ $(xwininfo -id "$xid") == *IsUnMapped* ]]; }
    wait_for 30 iconified || fail "the window iconified on Minimise" "$(xwininfo -id "$xid" | grep 'Map State')"
    pass "Minimise iconifies the window"
    wmctrl -i -a "$xid"
    expect "the window manager restores it" wait_for 30 find_main restored
    expect "hover works after Minimise and restore" hover_lights
    ;;
  wayland)
    # The compositor moves the window by the title strip.
    check_drag "a drag of the title strip" $((win_x > 400 ? -100 : 100)) $((win_y > 300 ? -75 : 75)) 5
    check_side_window About about frmAbout_imAbout 50 447 196
    check_side_window_key Escape About about frmAbout_imAbout 50 447 196
    check_side_window Rules rules frmRules_imgEng 100 500 400
    check_side_window Options options frmOption_imAbout 20 255 167 132 127
    expect "hover lights the close button's frame" hover_lights
    ;;
esac

# Closing: the window manager's close request where there is one, the close
# button elsewhere; either ends the program.
if [ "$desktop" = openbox ]; then
  wmctrl -c Q-Z
  how="the window manager's close request"
else
  press close
  how="the close button"
fi
expect_end "$how" 50 0
pass "$how ends the program"

# Minimise on Wayland: the compositor hides the window (weston shows no
# taskbar to bring it back) and the game goes on; a new start, as it ends
# there only by a signal.
if [ "$desktop" = wayland ]; then
  start_qz "${qz_env[@]}"
  expect "a main window on the second start" wait_for 100 find_main restart
  press minimise
  park
  gone() { shot minimised; ! find_main minimised || { seen="the window still at $win_x,$win_y"; return 1; }; }
  expect "Minimise hides the window" wait_for 30 gone
  qz_gone && fail "the game going on minimised" "it ended"
  pass "the game goes on minimised"
  kill -TERM "$qz_pid"
  expect_end "SIGTERM while minimised" 50 0
fi

[ "$shots" = "$work" ] || echo "screenshots in $shots"
