#!/usr/bin/env bash
# Drives the real program in a real window on a private Xvfb display with
# synthetic clicks and checks it by screenshots.
#   e2e.sh QZ_EXECUTABLE SOURCE_DIR CASE
# CASE: start | hover | launch | drag | close | level-one | no-display
set -euo pipefail

qz=$1
src=$2
case=$3
pictures="$src/resources/pictures"
work=$(mktemp -d)
qz_pid=""
. "$(dirname "$0")/../xvfb.sh"

cleanup() {
  [ -n "$qz_pid" ] && kill "$qz_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case): $*" >&2
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "/tmp/e2e-$case-failed.png" && echo "screenshot: /tmp/e2e-$case-failed.png" >&2
  [ -s "$work/qz.log" ] && sed 's/^/qz: /' "$work/qz.log" >&2
  exit 1
}

. "$(dirname "$0")/screen.sh"

# Without a display, started as from an ssh shell (no display named, no
# video driver asked for), the program says so in one line and fails at once.
if [ "$case" = no-display ]; then
  status=0
  start=${EPOCHREALTIME/./}
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    timeout 10 "$qz" >"$work/out" 2>"$work/err" || status=$?
  took=$(((${EPOCHREALTIME/./} - start) / 1000))
  [ "$status" = 1 ] || fail "exit status $status without a display"
  [ "$took" -lt 1000 ] || fail "took $took ms to give up"
  [ "$(wc -l <"$work/err")" = 1 ] && grep -q "DISPLAY" "$work/err" && grep -q "WAYLAND_DISPLAY" "$work/err" ||
    fail "stderr: $(cat "$work/err")"
  echo "ok ($case): $(cat "$work/err") [$took ms]"
  exit 0
fi

. "$(dirname "$0")/../needs.sh" Xvfb xdotool xwininfo import convert compare

start_xvfb || fail "$xvfb_error"
export SDL_AUDIODRIVER=dummy
# The real X driver, whatever the test environment names for the unit tests.
export SDL_VIDEODRIVER=x11

expect_picture() {  # what X Y W H PICTURE PX PY
  local what=$1
  shift
  local n
  n=$(differing "$@")
  [ "$n" = 0 ] || fail "$what: $n pixels differ"
}

"$qz" >"$work/qz.log" 2>&1 &
qz_pid=$!
has_main() { [ -n "$(main_geometry)" ]; }
wait_for 100 has_main || fail "no main window: $(cat "$work/qz.log")"

# The first frame is up once the field's top-left corner cube shows where the
# window now stands (it is placed when it is first shown).
first_frame() {
  geometry=$(main_geometry)
  win_x=$(echo "$geometry" | cut -d+ -f2)
  win_y=$(echo "$geometry" | cut -d+ -f3)
  shot
  [ "$(differing $(cell 26 1 1) 32 32 "$pictures/Form1_imSource.bmp" 0 0)" = 0 ]
}
wait_for 50 first_frame || fail "the field never showed its corner cube"

case $case in
  start)
    [ "$geometry" = "760x520+260+252" ] || fail "window at $geometry, not centred on the 1280x1024 desktop"
    # Both boards: the field's ring and the sample of level 1, and an empty inner cell of each.
    expect_picture "field cell (1, 5)" $(cell 26 1 5) 32 32 "$pictures/Form1_imRight.bmp" 0 0
    expect_picture "field cell (5, 10)" $(cell 26 5 10) 32 32 "$pictures/Form1_imUp.bmp" 0 0
    expect_picture "empty field cell (5, 5)" $(cell 26 5 5) 32 32 "$pictures/Form1_ImageBk.bmp" $((26 + 10 + 128)) $((59 + 10 + 128))
    expect_picture "sample cell (5, 5)" $(cell 399 5 5) 32 32 "$pictures/Form1_imSource.bmp" 0 0
    expect_picture "sample cell (10, 10)" $(cell 399 10 10) 32 32 "$pictures/Form1_imSource.bmp" 0 0
    expect_picture "empty sample cell (3, 5)" $(cell 399 3 5) 32 32 "$pictures/Form1_ImageBk.bmp" $((399 + 10 + 64)) $((59 + 10 + 128))
    ;;
  hover)
    # A pointer that rests over a title button, no button held, raises its frame.
    bx=$((win_x + 8 + 716))
    by=$((win_y + 8 + 6))
    xdotool mousemove $((bx + 5)) $((by + 5))
    sleep 0.1
    xdotool mousemove $((bx + 11)) $((by + 8))
    framed() {
      shot
      [ "$(convert "$work/shot.png" -crop "1x1+$bx+$by" +repage -format '%[hex:p{0,0}]' info:)" = FFFFFF ]
    }
    wait_for 30 framed || fail "no raised frame on the close button under the pointer"
    ;;
  launch)
    # The cube flies right along row 5 and stops before the far border; a new
    # cube fills its place in the ring.
    launch
    wait_for 30 landed || fail "no cube landed on (9, 5)"
    expect_picture "the cell it left" $(cell 26 2 5) 32 32 "$pictures/Form1_ImageBk.bmp" $((26 + 10 + 32)) $((59 + 10 + 128))
    expect_picture "the new border cube" $(cell 26 1 5) 32 32 "$pictures/Form1_imRight.bmp" 0 0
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
    moved() { [ "$(main_geometry)" = "760x520+$((win_x + 100))+$((win_y + 50))" ]; }
    wait_for 30 moved || fail "window at $(main_geometry) after a drag by (100, 50)"
    ;;
  close)
    xdotool mousemove $((win_x + 8 + 716 + 11)) $((win_y + 8 + 6 + 8)) click 1
    wait_for 50 bash -c "! kill -0 $qz_pid 2>/dev/null" || fail "still running after the close button"
    status=0
    wait "$qz_pid" || status=$?
    qz_pid=""
    [ "$status" = 0 ] || fail "exit status $status"
    ;;
  level-one)
    # Eight clicks on (5, 1), then eight on (6, 1), each once the move before has ended.
    for column in 5 6; do
      read -r x y < <(cell 26 $column 1)
      for k in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((x + 16)) $((y + 16)) click 1
        sleep 0.6
      done
    done
    # The level-solved window, centred on the main window.
    solved() {
      shot
      [ "$(differing $((win_x + 190)) $((win_y + 194)) 380 131 "$pictures/frmWin_Image1.bmp" 0 0)" = 0 ]
    }
    wait_for 30 solved || fail "the level-solved window did not show"
    xdotool mousemove $((win_x + 380)) $((win_y + 260)) click 1
    # Level 2's sample has row 5 full, and the field is the bare ring again.
    next() {
      shot
      [ "$(differing $(cell 399 2 5) 32 32 "$pictures/Form1_imSource.bmp" 0 0)" = 0 ] &&
        [ "$(differing $(cell 26 5 9) 32 32 "$pictures/Form1_ImageBk.bmp" $((26 + 10 + 128)) $((59 + 10 + 256)))" = 0 ]
    }
    wait_for 30 next || fail "the sample of level 2 did not follow"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "ok ($case)"
