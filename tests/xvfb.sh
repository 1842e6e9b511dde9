# shellcheck shell=bash
# Sourced by every script that needs an X server of its own (the end-to-end
# tests, the X11 tests, the packaging check, the benchmarks):
#   start_xvfb [DEPTH]  starts a private Xvfb of xvfb_width x xvfb_height
#                       pixels at DEPTH bits (24 unless given), on a display
#                       number the server picks itself (other Xvfbs may run
#                       on this machine); exports DISPLAY and sets xvfb_pid.
#                       When the server does not come up it returns 1 with
#                       the reason in xvfb_error.
#   stop_xvfb           ends it and waits for it.
# A script whose Xvfb is missing skips through tests/needs.sh first.

xvfb_width=1280
xvfb_height=1024
xvfb_pid=""
xvfb_error=""

# shellcheck disable=SC2120 # DEPTH may be left to its default
start_xvfb() {
  local depth=${1:-24} dir
  dir=$(mktemp -d)
  # -noreset: a server that resets when its last client leaves drops a client
  # connecting meanwhile (the program, a screenshot), which then finds no display.
  Xvfb -displayfd 3 -screen 0 "${xvfb_width}x${xvfb_height}x$depth" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$dir/display" ]; then
    # shellcheck disable=SC2034 # read by the scripts that source this
    xvfb_error="Xvfb did not start: $(cat "$dir/log")"
    rm -rf "$dir"
    stop_xvfb
    return 1
  fi
  DISPLAY=":$(head -n1 "$dir/display")"
  export DISPLAY
  rm -rf "$dir"
}

stop_xvfb() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}
