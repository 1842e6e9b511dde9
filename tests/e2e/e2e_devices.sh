#!/usr/bin/env bash
# The real program under Xvfb on devices that are not quite right: a sound
# device that never opens or stops taking samples (SDL's disk driver on a
# FIFO), a screen it cannot draw on, an X server that goes away; signals in
# every state; and what a start prints.
#   e2e_devices.sh QZ_EXECUTABLE SOURCE_DIR CASE
# CASE: sound-never-opens | sound-stops | signals | depth-8 | display-lost | quiet-start
set -euo pipefail
. "$(dirname "$0")/../needs.sh" Xvfb xdotool xwininfo import convert compare
. "$(dirname "$0")/../xvfb.sh"

qz=$1
src=$2
case=$3
pictures="$src/resources/pictures"
work=$(mktemp -d)
qz_pid=""

cleanup() {
  [ -n "$qz_pid" ] && kill -KILL "$qz_pid" 2>/dev/null || true
  stop_xvfb
  exec 3>&- 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case): $*" >&2
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "/tmp/e2e-devices-$case-failed.png" &&
    echo "screenshot: /tmp/e2e-devices-$case-failed.png" >&2
  [ -s "$work/err" ] && sed 's/^/qz stderr: /' "$work/err" >&2
  exit 1
}

. "$(dirname "$0")/screen.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

xvfb() {  # DEPTH
  start_xvfb "$1" || fail "$xvfb_error"
}

# The real X driver, whatever the environment names for the unit tests.
export SDL_VIDEODRIVER=x11

# SIGINT as a terminal's Ctrl-C sends it: a background command of a script
# starts with it ignored.
start_qz() {  # [VAR=VALUE ...]: the environment of this start
  env --default-signal=INT "$@" "$qz" >"$work/out" 2>"$work/err" &
  qz_pid=$!
}

# The first frame is up once the field's top-left corner cube shows.
first_frame() {
  geometry=$(main_geometry)
  [ -n "$geometry" ] || return 1
  win_x=$(echo "$geometry" | cut -d+ -f2)
  win_y=$(echo "$geometry" | cut -d+ -f3)
  shot
  [ "$(differing $(cell 26 1 1) 32 32 "$pictures/Form1_imSource.bmp" 0 0)" = 0 ]
}

await_first_frame() {  # TENTHS
  wait_for "$1" first_frame || fail "no first frame within $(($1 / 10)) s"
}

open_about() {
  xdotool mousemove $((win_x + 26 + 80)) $((win_y + 482 + 12)) click 1
  about_open() {
    shot
    [ "$(differing $((win_x + (760 - 447) / 2)) $((win_y + (520 - 196) / 2)) 447 196 \
      "$pictures/frmAbout_imAbout.bmp" 0 0)" = 0 ]
  }
  wait_for 50 about_open || fail "About did not open"
}

gone() { ! kill -0 "$qz_pid" 2>/dev/null; }

# Waits up to TENTHS for the program to end, expects STATUS, and reports how
# long it took from SINCE (ms).
expect_end() {  # WHAT TENTHS STATUS SINCE
  local step
  for ((step = 0; step < $2 * 5; step++)); do
    gone && break
    sleep 0.02
  done
  gone || fail "$1: still running after $(($2 / 10)) s"
  local status=0
  wait "$qz_pid" || status=$?
  qz_pid=""
  [ "$status" = "$3" ] || fail "$1: exit status $status, not $3"
  echo "  $1: ended in $(($(now_ms) - $4)) ms"
}

case $case in
  sound-never-opens)
    # Nobody opens the FIFO, so the driver's opening never ends.
    mkfifo "$work/sink"
    xvfb 24
    started=$(now_ms)
    start_qz SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sink"
    await_first_frame 20
    echo "  first frame after $(($(now_ms) - started)) ms"
    clicked=$(now_ms)
    launch
    wait_for 20 landed || fail "the cube did not fly while the sound device was opening"
    echo "  flight over $(($(now_ms) - clicked)) ms after the click"
    sent=$(now_ms)
    kill -TERM "$qz_pid"
    expect_end "SIGTERM" 20 0 "$sent"
    ;;
  sound-stops)
    # The FIFO is held open and never read: the device's writes block once
    # the pipe is full, as with a sound server that hangs.
    mkfifo "$work/sink"
    exec 3<>"$work/sink"
    xvfb 24
    for ending in close-button sigterm-in-a-waited-sound; do
      start_qz SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sink"
      await_first_frame 50
      sleep 0.5  # the pipe fills
      clicked=$(now_ms)
      launch
      if [ "$ending" = close-button ]; then
        wait_for 20 landed || fail "the flight was not painted on a stuck sound device"
        echo "  flight over $(($(now_ms) - clicked)) ms after the click"
        sent=$(now_ms)
        xdotool mousemove $((win_x + 8 + 716 + 11)) $((win_y + 8 + 6 + 8)) click 1
      else
        sent=$(now_ms)
        kill -TERM "$qz_pid"
      fi
      expect_end "$ending on a stuck sound device" 20 0 "$sent"
      wait_for 50 bash -c '[ -z "$(xwininfo -root -children | grep " 760x520+")" ]' || fail "the window stayed"
    done
    ;;
  signals)
    # SIGTERM and SIGINT end the game cleanly, idle, long idle (when it has
    # stopped waking up), with a cube flying, with a modal side window open
    # and in a waited sound; from long idle within a second.
    xvfb 24
    for signal in TERM INT; do
      for state in idle long-idle flying about sound; do
        audio=(SDL_AUDIODRIVER=dummy)
        [ "$state" = sound ] && audio=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw")
        start_qz "${audio[@]}"
        await_first_frame 50
        case $state in
          flying | sound) launch ;;
          about) open_about ;;
          long-idle) sleep 3 ;;
        esac
        sent=$(now_ms)
        kill -"$signal" "$qz_pid"
        expect_end "SIG$signal, $state" "$([ "$state" = long-idle ] && echo 10 || echo 20)" 0 "$sent"
      done
    done
    ;;
  depth-8)
    # An 8-bit PseudoColor screen, which SDL's window surfaces cannot draw on.
    xvfb 8
    started=$(now_ms)
    start_qz SDL_AUDIODRIVER=dummy
    expect_end "on an 8-bit screen" 50 1 "$started"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -q "^qz: .*display" "$work/err" ||
      fail "not one line of the program's own: $(cat "$work/err")"
    ;;
  display-lost)
    for state in idle about sound; do
      xvfb 24
      audio=(SDL_AUDIODRIVER=dummy)
      [ "$state" = sound ] && audio=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw")
      start_qz "${audio[@]}"
      await_first_frame 50
      case $state in
        about) open_about ;;
        sound) launch ;;  # the flight's sound plays on
      esac
      sent=$(now_ms)
      kill -KILL "$xvfb_pid"
      wait "$xvfb_pid" 2>/dev/null || true
      xvfb_pid=""
      expect_end "display lost, $state" 20 1 "$sent"
      grep -q "^qz: lost the connection to the display" "$work/err" || fail "$state: stderr: $(cat "$work/err")"
      ! grep -qv "^qz: \|^CRITICAL: " "$work/err" || fail "$state: stderr: $(cat "$work/err")"
    done
    ;;
  quiet-start)
    xvfb 24
    # With a sound device (the dummy driver stands in): nothing at all.
    start_qz SDL_AUDIODRIVER=dummy
    await_first_frame 50
    launch
    wait_for 20 landed || fail "no flight"
    kill -TERM "$qz_pid"
    expect_end "start with a sound device" 20 0 "$(now_ms)"
    [ ! -s "$work/err" ] || fail "stderr of a normal start: $(cat "$work/err")"
    # The player's own sound setup, whatever this machine has: at most the
    # program's own line that it plays silently.
    start_qz -u SDL_AUDIODRIVER
    await_first_frame 50
    kill -TERM "$qz_pid"
    expect_end "start with the machine's own sound" 20 0 "$(now_ms)"
    [ "$(grep -c . "$work/err")" -le 1 ] && ! grep -qv "^qz: " "$work/err" ||
      fail "stderr of a start: $(cat "$work/err")"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "ok ($case)"
