# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced by the benchmark scripts that run the game beside a baseline
# process: `base` and `game` hold their PIDs once started, and both are ended
# and waited for at exit, with the private Xvfb started here unless DISPLAY
# is set. A script that sets `scale` (physical pixels per program pixel, 1
# unless set) runs the game at that scale (GDK_SCALE) on an Xvfb it fits.
. "$(dirname "${BASH_SOURCE[0]}")/../tests/xvfb.sh"
. "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"

scale=${scale:-1}
if [ "$scale" -gt 1 ]; then
  xvfb_width=$((1280 * scale)) xvfb_height=$((800 * scale))
fi

base=""
game=""
stop() {  # PID...: ends the processes this script started, and waits for them
  for p in "$@"; do
    [ -n "$p" ] || continue
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
}
trap 'stop "$game" "$base"; stop_xvfb' EXIT
[ -n "${DISPLAY:-}" ] || start_xvfb || { echo "bench: $xvfb_error" >&2; exit 1; }

# Nanoseconds on a CPU over all threads of PID. A thread that ends inside the
# span takes its time with it, which the callers count or report.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{t += $1} END {printf "%d", t}'; }

# Peak resident memory of PID in kB.
hwm() { awk '/VmHWM/ { print $2 }' "/proc/$1/status"; }

# The client-area geometry WIDTHxHEIGHT+X+Y of the shown window of process
# PID, once there is one (within 10 s).
geometry_of() {  # PID
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n 1) || return 1
  xwininfo -id "$id" | awk '/-geometry/ { print $2 }'
}

# A move with its sounds in the game's window (PID; no other window over
# it): the second cube of the field's left border flies right.
play_move() {  # PID
  local wx wy cx cy
  IFS='x+' read -r _ _ wx wy <<<"$(geometry_of "$1")"
  read -r cx cy <<<"$(field_cell 0 0 1 2)"
  xdotool mousemove $((wx + cx * scale)) $((wy + cy * scale)) click 1
}
