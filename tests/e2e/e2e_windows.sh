#!/bin/bash
# The side windows of the real program under Xvfb: the About button opens
# About centred on the main window, a click on its web line hands the web
# address to the desktop's link opener (a logging stand-in first on PATH) and
# About stays, a click elsewhere closes it; Options opens and its box toggles.
#
#   e2e_windows.sh <qz executable> <source folder> [screenshot folder]
# with QZ_WEB_LINK the web address the build gave the game (ctest sets it).
#
# Every wait is bounded; the exit status is the number of failed checks (or
# 100 when the run could not be set up).

set -u
QZ=$1
PICTURES=$2/resources/pictures
WEB_LINK=${QZ_WEB_LINK:-}
SHOTS=${3:-}
WORK=$(mktemp -d)
[ -n "$SHOTS" ] || SHOTS=$WORK
mkdir -p "$SHOTS" "$WORK/bin"
failures=0
qz_pid=
. "$(dirname "$0")/../xvfb.sh"

cleanup() {
  [ -n "$qz_pid" ] && kill "$qz_pid" 2>/dev/null
  stop_xvfb
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# The link opener the program's host hands links to: it only writes them down.
cat >"$WORK/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$WORK/links.log"
STUB
chmod +x "$WORK/bin/xdg-open"
: >"$WORK/links.log"

. "$(dirname "$0")/../needs.sh" Xvfb xdotool import convert compare identify

start_xvfb || { echo "$xvfb_error"; exit 100; }

shot() { import -window root "$SHOTS/$1.png" 2>/dev/null; }

# How many pixels of the screenshot's region at (x, y) differ from the picture
# (a picture of the program's, or a file made here).
differs() {  # shot picture x y
  local picture=$PICTURES/$2.bmp geometry
  [ -f "$picture" ] || picture=$2
  geometry=$(identify -format '%wx%h' "$picture")
  convert "$SHOTS/$1.png" -crop "${geometry}+$3+$4" +repage "$WORK/crop.png"
  compare -metric AE "$WORK/crop.png" "$picture" null: 2>&1 | cut -d' ' -f1
}

# Takes screenshots until the region shows the picture (or not, with "!").
wait_for() {  # [!] name picture x y
  local want=same
  [ "$1" = "!" ] && { want=other; shift; }
  for _ in $(seq 50); do
    shot "$1"
    local n
    n=$(differs "$@")
    if [ "$want" = same ] && [ "$n" = 0 ]; then return 0; fi
    if [ "$want" = other ] && [ "$n" != 0 ]; then return 0; fi
    sleep 0.1
  done
  return 1
}

click() { xdotool mousemove "$1" "$2" click 1; }

# The test environment may name the headless video driver; this run needs X.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy PATH="$WORK/bin:$PATH" "$QZ" 2>"$WORK/qz.log" &
qz_pid=$!

# The main window opens at the desktop's centre; its top-left corner shows
# the bare background picture.
MAIN_X=$(((1280 - 760) / 2)) MAIN_Y=$(((1024 - 520) / 2))
convert "$PICTURES/Form1_ImageBk.bmp" -crop 8x8+0+0 +repage "$WORK/corner.png"
wait_for start "$WORK/corner.png" $MAIN_X $MAIN_Y || { echo "the main window did not appear"; exit 100; }

# About: 447 x 196, centred on the main window.
ABOUT_X=$((MAIN_X + (760 - 447) / 2)) ABOUT_Y=$((MAIN_Y + (520 - 196) / 2))
click $((MAIN_X + 26 + 80)) $((MAIN_Y + 482 + 12))
if wait_for about frmAbout_imAbout $ABOUT_X $ABOUT_Y; then pass "About opens centred on the main window"
else fail "About did not open at $ABOUT_X,$ABOUT_Y"; fi

click $((ABOUT_X + 220)) $((ABOUT_Y + 86))
for _ in $(seq 50); do [ -s "$WORK/links.log" ] && break; sleep 0.1; done
if [ -n "$WEB_LINK" ] && [ "$(cat "$WORK/links.log")" = "$WEB_LINK" ]; then pass "the web line hands over the web address"
else fail "link opener got: $(cat "$WORK/links.log")"; fi
sleep 0.3
shot about-after-link
if [ "$(differs about-after-link frmAbout_imAbout $ABOUT_X $ABOUT_Y)" = 0 ]; then pass "About stays open"
else fail "About did not stay open after the link"; fi

click $((ABOUT_X + 220)) $((ABOUT_Y + 20))
if wait_for ! about-closed frmAbout_imAbout $ABOUT_X $ABOUT_Y; then pass "a click on the title closes About"
else fail "About did not close"; fi

# Options: 255 x 167, the box at (166, 57), OK at (88, 112) 89 x 30.
OPT_X=$((MAIN_X + (760 - 255) / 2)) OPT_Y=$((MAIN_Y + (520 - 167) / 2))
BOX_X=$((OPT_X + 166)) BOX_Y=$((OPT_Y + 57))
click $((MAIN_X + 400 + 168)) $((MAIN_Y + 482 + 12))
if wait_for options frmOption_imCheck $BOX_X $BOX_Y; then pass "Options opens with the crossed box"
else fail "Options with the crossed box did not appear at $OPT_X,$OPT_Y"; fi
click $((BOX_X + 15)) $((BOX_Y + 14))
if wait_for options-off frmOption_imUncheck $BOX_X $BOX_Y; then pass "a click shows the empty box"
else fail "the box did not turn empty"; fi
sleep 0.6  # apart from the last click, so that the next is no double click
click $((BOX_X + 15)) $((BOX_Y + 14))
if wait_for options-on frmOption_imCheck $BOX_X $BOX_Y; then pass "a second click shows the crossed box"
else fail "the box did not turn crossed again"; fi
click $((OPT_X + 88 + 44)) $((OPT_Y + 112 + 15))
if wait_for ! options-closed frmOption_imCheck $BOX_X $BOX_Y; then pass "OK closes Options"
else fail "OK did not close Options"; fi

# Rules: 500 x 400.
RULES_X=$((MAIN_X + (760 - 500) / 2)) RULES_Y=$((MAIN_Y + (520 - 400) / 2))
click $((MAIN_X + 206 + 80)) $((MAIN_Y + 482 + 12))
if wait_for rules frmRules_imgEng $RULES_X $RULES_Y; then pass "Rules opens centred on the main window"
else fail "Rules did not open at $RULES_X,$RULES_Y"; fi
click $((RULES_X + 250)) $((RULES_Y + 200))
if wait_for ! rules-closed frmRules_imgEng $RULES_X $RULES_Y; then pass "a click closes Rules"
else fail "Rules did not close"; fi

# Level 1 falls to eight launches from cell (5, 1) and eight from (6, 1); the
# cells are 32 pixels apart on the play field's panel at (26, 59).
cell_x() { echo $((MAIN_X + 26 + ($1 - 1) * 32 + 26)); }
cell_y() { echo $((MAIN_Y + 59 + ($1 - 1) * 32 + 26)); }
for x in 5 5 5 5 5 5 5 5 6 6 6 6 6 6 6 6; do
  click "$(cell_x $x)" "$(cell_y 1)"
  sleep 0.6
done
WIN_X=$((MAIN_X + (760 - 380) / 2)) WIN_Y=$((MAIN_Y + (520 - 131) / 2))
if wait_for solved frmWin_Image1 $WIN_X $WIN_Y; then pass "solving level 1 opens the level-solved window"
else fail "the level-solved window did not open at $WIN_X,$WIN_Y"; fi
click $((WIN_X + 190)) $((WIN_Y + 65))
if wait_for ! solved-closed frmWin_Image1 $WIN_X $WIN_Y; then pass "a click closes the level-solved window"
else fail "the level-solved window did not close"; fi

kill -0 "$qz_pid" 2>/dev/null || fail "the program ended early: $(cat "$WORK/qz.log")"
[ "$SHOTS" = "$WORK" ] || echo "screenshots in $SHOTS"
exit $failures
