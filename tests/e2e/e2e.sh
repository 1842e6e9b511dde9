#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Drives the real program in a real window on a private Xvfb display with
# synthetic clicks and checks it by screenshots.
#   e2e.sh QZ_EXECUTABLE SOURCE_DIR CASE
# CASE: start | hover | launch | drag | close | level-one | no-display
set -euo pipefail

qz=$1
case=$3
label="e2e_${case//-/_}"
pictures="$2/resources/pictures"
. "$(dirname "$0")/screen.sh"

# Without a display, started as from an ssh shell (no display named, no
# video driver asked for), the program says so in one line and fails at once.
if [ "$case" = no-display ]; then
  status=0
  start=$(now_ms)
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    timeout 10 "$qz" >"$work/out" 2>"$work/err" || status=$?
  took=$(($(now_ms) - start))
  [ "$status" = 1 ] || fail "exit status 1 without a display" "exit status $status"
  [ "$took" -lt 1000 ] || fail "it to give up within 1000 ms" "$took ms"
  { [ "$(wc -l <"$work/err")" = 1 ] && grep -q "DISPLAY" "$work/err" && grep -q "WAYLAND_DISPLAY" "$work/err"; } ||
    fail "one line on stderr naming DISPLAY and WAYLAND_DISPLAY" "$(cat "$work/err")"
  pass "$(cat "$work/err") [$took ms]"
  exit 0
fi

. "$(dirname "$0")/../needs.sh" Xvfb xdotool xwininfo import convert compare identify

start_xvfb || fail "an X server" "$xvfb_error"

# The real X driver, whatever the test environment names for the unit tests.
start_qz SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
wait_for 100 main_from_x || fail "a main window" "none"
await_first_frame 50

case $case in
  start)
    x=$(((xvfb_width - main_w) / 2)) y=$(((xvfb_height - main_h) / 2))
    [ "$geometry" = "${main_w}x${main_h}+$x+$y" ] || fail "the window centred on the desktop at $x,$y" "$geometry"
    # Both boards: the field's ring and the sample of level 1, and an empty inner cell of each.
    expect "field cell (1, 5) a right arrow" shows_cube field 1 5 Form1_imRight
    expect "field cell (5, 10) an up arrow" shows_cube field 5 10 Form1_imUp
    expect "field cell (5, 5) empty" shows_empty field 5 5
    expect "sample cell (5, 5) a cube" shows_cube sample 5 5 Form1_imSource
    expect "sample cell (10, 10) a cube" shows_cube sample 10 10 Form1_imSource
    expect "sample cell (3, 5) empty" shows_empty sample 3 5
    ;;
  hover)
    # A pointer that rests over a title button, no button held, raises its frame.
    expect "a raised frame on the close button under the pointer" hover_lights
    ;;
  launch)
    # The cube flies right along row 5 and stops before the far border; a new
    # cube fills its place in the ring.
    launch
    expect "the cube landed on (9, 5)" wait_for 30 landed
    expect "the cell it left empty" shows_empty field 2 5
    expect "a new border cube on (1, 5)" shows_cube field 1 5 Form1_imRight
    ;;
  drag)
    x=$((win_x + 150))
    y=$((win_y + 20))
    xdotool mousemove $x $y mousedown 1
    # Uneven steps, as a hand makes them, then equal ones, which repeat the
    # pointer's place in the window once it has moved; 100 right and 50 down.
    for step in "7 2" "19 9" "38 20" "66 31" "80 40" "90 45" "100 50"; do
      read -r dx dy <<<"$step"
      xdotool mousemove $((x + dx)) $((y + dy))
      sleep 0.05
    done
    xdotool mouseup 1
    want="${main_w}x${main_h}+$((win_x + 100))+$((win_y + 50))"
    dragged() { [ "$(main_geometry)" = "$want" ]; }
    wait_for 30 dragged || fail "the window at $want after a drag by (100, 50)" "$(main_geometry)"
    ;;
  close)
    press close
    expect_end "the close button" 50 0
    ;;
  level-one)
    solve_level_one
    # The level-solved window, centred on the main window.
    solved() {
      shot
      read -r x y < <(centred 380 131)
      shows_picture "$x" "$y" frmWin_Image1
    }
    expect "the level-solved window" wait_for 30 solved
    click $((win_x + 380)) $((win_y + 260))
    # Level 2's sample has row 5 full, and the field is the bare ring again.
    next() {
      shot
      shows_cube sample 2 5 Form1_imSource && shows_empty field 5 9
    }
    expect "the sample of level 2 and an empty field" wait_for 30 next
    ;;
  *)
    fail "a case of e2e.sh" "$case"
    ;;
esac
echo "ok ($label)"
