#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The side windows of the real program under Xvfb: the About button opens
# About centred on the main window, a click on its web line hands the web
# address to the desktop's link opener (a logging stand-in first on PATH) and
# About stays, a click elsewhere closes it; Options opens and its box toggles.
#
#   e2e_windows.sh QZ_EXECUTABLE SOURCE_DIR [SCREENSHOT_FOLDER]
# with QZ_WEB_LINK the web address the build gave the game (ctest sets it).
#
# Every wait is bounded.
set -euo pipefail
qz=$1
label=e2e_windows
pictures=$2/resources/pictures
web_link=${QZ_WEB_LINK:?}
shots=${3:-}
. "$(dirname "$0")/screen.sh"

# The link opener the program's host hands links to: it only writes them down.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$work/links.log"
STUB
chmod +x "$work/bin/xdg-open"
: >"$work/links.log"

. "$(dirname "$0")/../needs.sh" Xvfb xdotool import convert compare identify

start_xvfb || fail "an X server" "$xvfb_error"

# Screenshot NAME shows the whole picture at (X, Y), or not ("lacks").
sees() { shot "$1"; shows_picture "$2" "$3" "$4"; }
lacks() {
  ! sees "$@" || { seen="$4 still at $2,$3"; return 1; }
}

# The test environment may name the headless video driver; this run needs X.
start_qz SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy PATH="$work/bin:$PATH"

# The main window opens at the desktop's centre; its top-left corner shows
# the bare background picture.
win_x=$(((xvfb_width - main_w) / 2)) win_y=$(((xvfb_height - main_h) / 2))
started_up() { shot start; shows "$win_x" "$win_y" 8 8 Form1_ImageBk 0 0; }
wait_for 50 started_up || fail "the main window at $win_x,$win_y" "$seen"

# About: 447 x 196, centred on the main window.
read -r about_x about_y < <(centred 447 196)
open_about
pass "About opens centred on the main window"

click $((about_x + 220)) $((about_y + 86))
wait_for 50 test -s "$work/links.log" || true
if [ -z "$web_link" ] || [ "$(cat "$work/links.log")" != "$web_link" ]; then
  fail "the link opener handed ${web_link:-the web address}" "$(cat "$work/links.log")"
fi
pass "the web line hands over the web address"
sleep 0.3
expect "About stays open after the link" sees about-after-link "$about_x" "$about_y" frmAbout_imAbout

click $((about_x + 220)) $((about_y + 20))
expect "a click on the title closes About" wait_for 50 lacks about-closed "$about_x" "$about_y" frmAbout_imAbout

# Options: 255 x 167, the box at (166, 57), OK at (88, 112) 89 x 30.
read -r opt_x opt_y < <(centred 255 167)
box_x=$((opt_x + 166)) box_y=$((opt_y + 57))
press options
expect "Options opens with the crossed box" wait_for 50 sees options "$box_x" "$box_y" frmOption_imCheck
click $((box_x + 15)) $((box_y + 14))
expect "a click shows the empty box" wait_for 50 sees options-off "$box_x" "$box_y" frmOption_imUncheck
sleep 0.6  # apart from the last click, so that the next is no double click
click $((box_x + 15)) $((box_y + 14))
expect "a second click shows the crossed box" wait_for 50 sees options-on "$box_x" "$box_y" frmOption_imCheck
click $((opt_x + 88 + 44)) $((opt_y + 112 + 15))
expect "OK closes Options" wait_for 50 lacks options-closed "$box_x" "$box_y" frmOption_imCheck

# Rules: 500 x 400.
read -r rules_x rules_y < <(centred 500 400)
press rules
expect "Rules opens centred on the main window" wait_for 50 sees rules "$rules_x" "$rules_y" frmRules_imgEng
click $((rules_x + 250)) $((rules_y + 200))
expect "a click closes Rules" wait_for 50 lacks rules-closed "$rules_x" "$rules_y" frmRules_imgEng

solve_level_one
read -r solved_x solved_y < <(centred 380 131)
expect "solving level 1 opens the level-solved window" wait_for 50 sees solved "$solved_x" "$solved_y" frmWin_Image1
click $((solved_x + 190)) $((solved_y + 65))
expect "a click closes the level-solved window" wait_for 50 lacks solved-closed "$solved_x" "$solved_y" frmWin_Image1

qz_gone && fail "the program still running" "it ended"
[ "$shots" = "$work" ] || echo "screenshots in $shots"
