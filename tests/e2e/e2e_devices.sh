#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The real program under Xvfb on devices that are not quite right: a sound
# device that never opens or stops taking samples (SDL's disk driver on a
# FIFO), screens it cannot draw on, an X server that goes away, a window that
# another program destroys, a Wayland compositor that goes away; signals in
# every state; and what a start prints.
#   e2e_devices.sh QZ_EXECUTABLE SOURCE_DIR CASE
# CASE: sound-never-opens | sound-stops | signals | depth-8 | display-lost | window-destroyed |
#       compositor-lost | quiet-start
set -euo pipefail
. "$(dirname "$0")/../needs.sh" Xvfb xdotool xwininfo import convert compare identify

qz=$1
case=$3
label="e2e_devices_${case//-/_}"
pictures="$2/resources/pictures"
. "$(dirname "$0")/screen.sh"

xvfb() {  # DEPTH
  start_xvfb "$1" || fail "an X server" "$xvfb_error"
}

# The real X driver, whatever the environment names for the unit tests.
export SDL_VIDEODRIVER=x11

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
    wait_for 20 landed || fail "the cube to fly while the sound device was opening" "$seen"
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
        wait_for 20 landed || fail "the flight painted on a stuck sound device" "$seen"
        echo "  flight over $(($(now_ms) - clicked)) ms after the click"
        sent=$(now_ms)
        press close
      else
        sent=$(now_ms)
        kill -TERM "$qz_pid"
      fi
      expect_end "$ending on a stuck sound device" 20 0 "$sent"
      no_window() { [ -z "$(main_geometry)" ]; }
      wait_for 50 no_window || fail "the window gone" "it at $(main_geometry)"
    done
    ;;
  signals)
    # SIGTERM, SIGINT and SIGHUP (the terminal closed) end the game cleanly,
    # idle, long idle (when it has stopped waking up), with a cube flying,
    # with a modal side window open and in a waited sound; from long idle
    # within a second. With the X server stopped (as a dead ssh -X link
    # behaves) each still ends it within a second, with status 0.
    xvfb 24
    for signal in TERM INT HUP; do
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
      start_qz SDL_AUDIODRIVER=dummy
      await_first_frame 50
      kill -STOP "$xvfb_pid"
      sent=$(now_ms)
      kill -"$signal" "$qz_pid"
      # The server goes on before any verdict, or nothing could end it.
      wait_for 10 qz_gone || {
        kill -CONT "$xvfb_pid"
        fail "the end within a second of SIG$signal with the X server stopped" "it still running"
      }
      kill -CONT "$xvfb_pid"
      expect_end "SIG$signal, the X server stopped" 1 0 "$sent"
    done
    ;;
  depth-8)
    # An 8-bit PseudoColor screen, which SDL's window surfaces cannot draw on,
    # and a 30-bit true-colour one, which SDL 2.26's cannot either: one line
    # that names the screen and what the game needs.
    for depth in 8 30; do
      xvfb "$depth"
      started=$(now_ms)
      start_qz SDL_AUDIODRIVER=dummy
      expect_end "on a $depth-bit screen" 50 1 "$started"
      { [ "$(wc -l <"$work/err")" = 1 ] && grep -q "^qz: .* on a $depth-bit [A-Za-z]* screen; .*24 bits" "$work/err"; } ||
        fail "one line of the program's own on stderr, naming the $depth-bit screen" "$(cat "$work/err")"
      stop_xvfb
    done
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
      grep -q "^qz: lost the connection to the display" "$work/err" ||
        fail "the lost connection on stderr ($state)" "$(cat "$work/err")"
      ! grep -qv "^qz: \|^CRITICAL: " "$work/err" || fail "only lines of the program's and SDL's ($state)" "$(cat "$work/err")"
    done
    ;;
  window-destroyed)
    # `xdotool windowclose` destroys the window as any other program can.
    xvfb 24
    for window in Q-Z About; do
      start_qz SDL_AUDIODRIVER=dummy
      await_first_frame 50
      [ "$window" = About ] && open_about
      xid=$(xwininfo -root -children | awk -v name="\"$window" 'index($0, name) { print $1; exit }')
      [ -n "$xid" ] || fail "the X window of $window" "none"
      sent=$(now_ms)
      xdotool windowclose "$xid"
      expect_end "$window destroyed" 20 1 "$sent"
      { [ "$(grep -c . "$work/err")" = 1 ] && grep -q "^qz: the game's window .* was destroyed by another program$" "$work/err"; } ||
        fail "the program's one line on stderr ($window destroyed)" "$(cat "$work/err")"
    done
    ;;
  compositor-lost)
    . "$(dirname "$0")/../needs.sh" weston
    xvfb 24
    for state in idle about; do
      start_weston qz-lost --width=1280 --height=1000
      # Weston follows the X pointer only once it has entered its window.
      xdotool mousemove 5 1015 sleep 0.1 mousemove 1275 995
      start_qz -u SDL_VIDEODRIVER "${wayland_env[@]}" SDL_AUDIODRIVER=dummy
      wait_for 100 find_main start || fail "the main window on weston" "$seen"
      about_shown() { shot about; [ -n "$(find_picture frmAbout_imAbout 50 447)" ]; }
      [ "$state" = about ] && { press about; wait_for 50 about_shown || fail "About open" "no About on the screen"; }
      sent=$(now_ms)
      kill -KILL "$weston_pid"
      wait "$weston_pid" 2>/dev/null || true
      expect_end "compositor lost, $state" 20 1 "$sent"
      { [ "$(grep -c "^qz: " "$work/err")" = 1 ] && grep -q "^qz: lost the connection to the Wayland compositor qz-lost$" "$work/err"; } ||
        fail "the program's one line on stderr (compositor lost, $state)" "$(cat "$work/err")"
      rm -f "$work/runtime/qz-lost" "$work/runtime/qz-lost.lock"
    done
    ;;
  quiet-start)
    xvfb 24
    # With a sound device (the dummy driver stands in): nothing at all.
    start_qz SDL_AUDIODRIVER=dummy
    await_first_frame 50
    launch
    wait_for 20 landed || fail "a flight" "$seen"
    kill -TERM "$qz_pid"
    expect_end "start with a sound device" 20 0 "$(now_ms)"
    [ ! -s "$work/err" ] || fail "nothing on stderr of a normal start" "$(cat "$work/err")"
    # The player's own sound setup, whatever this machine has: at most the
    # program's own line that it plays silently.
    start_qz -u SDL_AUDIODRIVER
    await_first_frame 50
    kill -TERM "$qz_pid"
    expect_end "start with the machine's own sound" 20 0 "$(now_ms)"
    { [ "$(grep -c . "$work/err")" -le 1 ] && ! grep -qv "^qz: " "$work/err"; } ||
      fail "at most one line of the program's own on stderr" "$(cat "$work/err")"
    ;;
  *)
    fail "a case of e2e_devices.sh" "$case"
    ;;
esac
echo "ok ($label)"
