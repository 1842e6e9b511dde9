#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The real program on a high-density screen at scale 2, on a private Xvfb of
# 2560 x 1600 pixels:
#   x11-dpi  X11 with Xft.dpi: 192 in the X resources (the root window's
#            RESOURCE_MANAGER, which a desktop's xrdb writes; xprop writes it here)
#   x11-gdk  X11 with GDK_SCALE=2
#   wayland  weston at --scale=2 nested in the X server, the program on Wayland
# Each checks by screenshots of the X server's screen that every 2 x 2 block
# of the main window is one colour and that, halved, it shows the pictures
# exactly; that a click on a cell at its physical place launches the cube and
# a drag of the title strip moves the window exactly as far as the pointer.
# On X11 About opens centred on the main window to the physical pixel; on
# weston, which places windows itself, a click on the main window while About
# is open, and a storm of them, leave About in front with the keyboard focus.
#
#   e2e_hidpi.sh QZ_EXECUTABLE SOURCE_DIR DESKTOP [SCREENSHOT_FOLDER]
#
# Exits 0 when all checks pass, 1 when one fails, and 77 (skipped) when a
# program the desktop needs is missing.
set -euo pipefail
qz=$1
desktop=$3
label="e2e_hidpi_${desktop//-/_}"
case $desktop in
  x11-dpi) server=(xprop) ;;
  x11-gdk) server=() ;;
  wayland) server=(weston) ;;
  *) echo "unknown desktop: $desktop"; exit 2 ;;
esac
. "$(dirname "$0")/../needs.sh" Xvfb xdotool xwininfo xdpyinfo import convert compare identify od "${server[@]}"

pictures="$2/resources/pictures"
shots=${4:-}
. "$(dirname "$0")/screen.sh"

scale=2
xvfb_width=2560 xvfb_height=1600
wide=$((main_w * scale)) high=$((main_h * scale))  # the main window on the screen

# The pointer in a corner off the program's windows and inside weston's (whose
# cursor is part of the screenshots and stays where the pointer left it).
# Weston follows the X pointer only once it has entered its window, so it
# enters from below it first.
park() { xdotool mousemove 5 1595; sleep 0.1; xdotool mousemove 2550 1550; sleep 0.1; }

# --- The screen at scale 2: the helpers of screen.sh read a screenshot
# halved, in the program's pixels, where the window stands on even pixels.

# Takes a screenshot as shots/NAME.png and leaves its halves in `last`.
half_shot() {  # NAME
  shot "$1"
  full=$last
  last="$shots/$1-half.png"
  convert "$full" -sample 50% "$last"
}

# Succeeds when every 2 x 2 block of the WxH area at (X, Y) of the full
# screenshot is one colour: the area sampled to its halves and back is itself.
blocks_whole() {  # X Y W H
  local n
  convert "$full" -crop "$3x$4+$1+$2" +repage "$work/area.png"
  convert "$work/area.png" -sample 50% -sample 200% "$work/blocks.png"
  n=$({ compare -metric AE "$work/area.png" "$work/blocks.png" null: 2>&1 || true; } | cut -d' ' -f1)
  [ "$n" = 0 ] && return 0
  seen="$n pixels of the $3x$4 area at $1,$2 differ from the 2 x 2 block they lie in"
  return 1
}

# Where the screen shows the main window, to the physical pixel: sets
# phys_x and phys_y, and win_x and win_y in the halved screenshot.
find_main_scaled() {  # NAME
  local at
  half_shot "$1"
  if [ "$desktop" = wayland ]; then
    at=$(xvfb_width=$((xvfb_width / scale)) find_picture Form1_ImageBk 3 "$main_w")
    [ -n "$at" ] || { seen="no main window on the screen"; return 1; }
    read -r win_x win_y <<<"$at"
    phys_x=$((win_x * scale)) phys_y=$((win_y * scale))
  else
    geometry=$(xwininfo -root -children | awk -v size=" ${wide}x${high}+" '!found && index($0, size) { print $(NF-1); found = 1 }')
    [ -n "$geometry" ] || { seen="no ${wide}x${high} window"; return 1; }
    IFS='x+' read -r _ _ phys_x phys_y <<<"$geometry"
    # Halved from the window's own corner, which a drag may leave on an odd pixel.
    convert "$full" -crop "${wide}x${high}+$phys_x+$phys_y" +repage -sample 50% -background black \
      -extent "$((xvfb_width / scale))x$((xvfb_height / scale))" "$last"
    win_x=0 win_y=0
  fi
}

# The window's pixels: whole blocks, and halved exactly the pictures.
sharp() {
  blocks_whole "$phys_x" "$phys_y" "$wide" "$high" &&
    shows "$win_x" "$win_y" 690 59 Form1_ImageBk 0 0 && shows_cube field 1 5 Form1_imRight &&
    shows_cube sample 5 5 Form1_imSource
}

# A click at the physical middle of a cell of the field.
click_cell_scaled() {  # X Y
  local x y
  read -r x y < <(board_cell field 0 0 "$1" "$2")
  click $((phys_x + (x + cube_size / 2) * scale + 1)) $((phys_y + (y + cube_size / 2) * scale + 1))
}

# Drags from the title strip by (DX, DY) physical pixels in 5 steps.
drag_strip() {  # DX DY
  local x=$((phys_x + 300)) y=$((phys_y + 41)) k
  xdotool mousemove "$x" "$y" mousedown 1
  sleep 0.1
  for ((k = 1; k <= 5; k++)); do
    xdotool mousemove $((x + $1 * k / 5)) $((y + $2 * k / 5))
    sleep 0.05
  done
  sleep 0.1
  xdotool mouseup 1
}

# --- The desktop.

start_xvfb || fail "an X server" "$xvfb_error"
wait_for 100 xdpyinfo >/dev/null 2>&1 || true
unset SDL_VIDEODRIVER WAYLAND_DISPLAY GDK_SCALE
export SDL_AUDIODRIVER=dummy
qz_env=()
case $desktop in
  x11-dpi) xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t192\n')" ;;
  x11-gdk) qz_env=(GDK_SCALE=2) ;;
  wayland)
    start_weston qz-hidpi --width=1280 --height=780 --scale=2
    qz_env=("${wayland_env[@]}")
    ;;
esac

park
start_qz "${qz_env[@]}"
on_screen() { find_main_scaled start && shows_cube field 1 1 Form1_imSource; }
wait_for 100 on_screen || fail "the main window at scale 2" "$seen"
pass "the main window shows at $phys_x,$phys_y, ${wide}x${high}"
if [ "$desktop" != wayland ]; then
  # Placed as at scale 1: centred on the desktop, in the program's pixels.
  [ "$phys_x,$phys_y" = "$(((xvfb_width - wide) / 2)),$(((xvfb_height - high) / 2))" ] ||
    fail "the main window centred on the screen" "it at $phys_x,$phys_y"
fi
expect "every 2 x 2 block one colour, halved exactly the pictures" sharp

# A click at the physical place of a border cube launches it.
click_cell_scaled 1 5
park
launched() { find_main_scaled launch && shows_cube field 9 5 Form1_imSource && shows_empty field 2 5; }
expect "a click at the cube's physical place launches it" wait_for 50 launched
expect "the flight's pixels are whole blocks too" sharp

# The title strip follows the pointer exactly; on X11 odd steps too, since
# the program moves the window there itself.
case $desktop in
  wayland) moves=("-100 76" "60 -40") ;;
  *) moves=("101 51" "-77 -30") ;;
esac
for move in "${moves[@]}"; do
  read -r dx dy <<<"$move"
  from_x=$phys_x from_y=$phys_y
  drag_strip "$dx" "$dy"
  park
  dragged() { find_main_scaled drag && [ "$phys_x,$phys_y" = "$((from_x + dx)),$((from_y + dy))" ]; }
  wait_for 30 dragged || fail "a drag by ($dx, $dy) to move the window from $from_x,$from_y" "it at $phys_x,$phys_y"
  pass "a drag by ($dx, $dy) moves the window exactly"
done
expect "the window still sharp after the drags" sharp

# About, opened by its button's physical place.
click $((phys_x + 106 * scale)) $((phys_y + 494 * scale))
park
about_w=$((447 * scale)) about_h=$((196 * scale))
if [ "$desktop" != wayland ]; then
  about_at() {
    local geometry
    geometry=$(xwininfo -root -children | awk -v size=" ${about_w}x${about_h}+" '!found && index($0, size) { print $(NF-1); found = 1 }')
    IFS='x+' read -r _ _ ax ay <<<"$geometry"
    [ -n "$geometry" ] && half_shot about && blocks_whole "$ax" "$ay" "$about_w" "$about_h" || return 1
    convert "$full" -crop "${about_w}x${about_h}+$ax+$ay" +repage -sample 50% "$last"
    shows_picture 0 0 frmAbout_imAbout
  }
  wait_for 50 about_at || fail "About open at scale 2" "${seen:-no About window}"
  want="$((phys_x + (wide - about_w) / 2)),$((phys_y + (high - about_h) / 2))"
  [ "$ax,$ay" = "$want" ] || fail "About centred on the main window at $want" "it at $ax,$ay"
  pass "About opens centred on the main window to the physical pixel, its picture in whole blocks"
else
  about_front() {
    half_shot "$1"
    at=$(xvfb_width=$((xvfb_width / scale)) find_picture frmAbout_imAbout 50 447)
    [ -n "$at" ] || { seen="no whole About on the screen"; return 1; }
    read -r ax ay <<<"$at"
    shows_picture "$ax" "$ay" frmAbout_imAbout && blocks_whole $((ax * scale)) $((ay * scale)) "$about_w" "$about_h"
  }
  wait_for 50 about_front about || fail "About open at scale 2" "$seen"
  pass "About opens at $((ax * scale)),$((ay * scale)) in whole blocks"
  # A click on the main window beside About, off the cubes: the compositor
  # raises the main window, and the program brings About back over it.
  click $((phys_x + 700 * scale)) $((phys_y + 40 * scale))
  park
  sleep 0.5
  expect "About in front after a click on the main window" wait_for 30 about_front behind
  # A storm of clicks on the main window, and on About's place wherever it went.
  for ((k = 0; k < 12; k++)); do
    xdotool mousemove $((phys_x + (600 + 20 * k) * scale)) $((phys_y + 30 * scale)) click 1
    sleep 0.05
  done
  park
  sleep 0.5
  expect "About in front after a storm of clicks behind it" wait_for 30 about_front storm
  xdotool key Escape
  park
  closed() { half_shot closed; [ -z "$(xvfb_width=$((xvfb_width / scale)) find_picture frmAbout_imAbout 50 447)" ]; }
  expect "Escape reaches About and closes it" wait_for 30 closed
fi

kill -TERM "$qz_pid"
expect_end "SIGTERM" 20 0
[ "$shots" = "$work" ] || echo "screenshots in $shots"
