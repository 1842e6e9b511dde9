#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Starts the installed game on a private Xvfb and checks that its window's
# class is the one the installed desktop entry names in StartupWMClass, so
# that a desktop ties the running window to its entry and icon.
#   window_class.sh BUILD_DIR BINDIR DATADIR   (the build's absolute install folders)
set -euo pipefail
build=$1
bindir=$2 datadir=$3
. "$(dirname "$0")/../needs.sh" Xvfb xwininfo xprop
. "$(dirname "$0")/../xvfb.sh"

root=$(mktemp -d)
qz=""
cleanup() {
  [ -z "$qz" ] || kill "$qz" 2>/dev/null || true
  stop_xvfb
  wait 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT

DESTDIR=$root cmake --install "$build" >/dev/null
wanted=$(sed -n 's/^StartupWMClass=//p' "$root$datadir/applications/org.example.qz.desktop")

start_xvfb || { echo "FAIL: $xvfb_error"; exit 1; }

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$root$bindir/qz" 2>"$root/qz.log" &
qz=$!
window=""
for _ in $(seq 100); do
  # The awk reads to the end: under pipefail an early exit could fail xwininfo's write.
  window=$(xwininfo -root -children 2>/dev/null | awk '!found && / 760x520\+/ { print $1; found = 1 }')
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no game window appeared: $(cat "$root/qz.log")"; exit 1; }

# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
[ "$class" = "$wanted" ] || { echo "FAIL: window class \"$class\", desktop entry's StartupWMClass \"$wanted\""; exit 1; }
echo "ok: window class $class"
