#!/usr/bin/env bash
# Starts the installed game and checks that its window carries the id that
# the installed desktop entry names in StartupWMClass, so that a desktop ties
# the running window to its entry and icon: on a private Xvfb its X11 class
# (WM_CLASS), then, where weston is installed, its Wayland app id, as the
# game asks for it (WAYLAND_DEBUG logs the requests) on a weston nested in
# that Xvfb.
#   window_class.sh BUILD_DIR APP_ID BINDIR DATADIR   (the build's absolute install folders)
set -euo pipefail
build=$1 id=$2
bindir=$3 datadir=$4
. "$(dirname "$0")/../needs.sh" Xvfb xwininfo xprop
. "$(dirname "$0")/../xvfb.sh"

root=$(mktemp -d)
pids=()
# Last started first: a game whose compositor went away before it does not
# heed SIGTERM, so every game ends before the server it draws on.
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  stop_xvfb
  rm -rf "$root"
}
trap cleanup EXIT

DESTDIR=$root cmake --install "$build" >/dev/null
wanted=$(sed -n 's/^StartupWMClass=//p' "$root$datadir/applications/$id.desktop")
[ "$wanted" = "$id" ] || { echo "FAIL: the desktop entry's StartupWMClass \"$wanted\" is not its id $id"; exit 1; }

start_xvfb || { echo "FAIL: $xvfb_error"; exit 1; }

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$root$bindir/qz" 2>"$root/qz.log" &
pids+=($!)
window=""
for _ in $(seq 100); do
  window=$(xwininfo -root -children 2>/dev/null | awk '/ 760x520\+/ { print $1; exit }')
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no game window appeared: $(cat "$root/qz.log")"; exit 1; }

# WM_CLASS(STRING) = "instance", "class": a desktop may match either.
classes=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\1 \2/p')
[ "$classes" = "$wanted $wanted" ] ||
  { echo "FAIL: window class (instance, class) \"$classes\", desktop entry's StartupWMClass \"$wanted\""; exit 1; }
echo "ok: window class $wanted"

if ! command -v weston >/dev/null 2>&1; then
  echo "ok: the Wayland app id is not checked: weston is not installed"
  exit 0
fi
mkdir -m 700 "$root/runtime"
XDG_RUNTIME_DIR=$root/runtime weston --backend=x11-backend.so --use-pixman --socket=qz-class \
  --idle-time=0 >"$root/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$root/runtime/qz-class" ] && break
  sleep 0.1
done
if [ ! -S "$root/runtime/qz-class" ]; then
  echo "ok: the Wayland app id is not checked: weston did not start here: $(tail -n 3 "$root/weston.log" | tr '\n' ' ')"
  exit 0
fi
env -u DISPLAY XDG_RUNTIME_DIR="$root/runtime" WAYLAND_DISPLAY=qz-class WAYLAND_DEBUG=client \
  SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy "$root$bindir/qz" 2>"$root/wayland.log" &
pids+=($!)
app_id=""
for _ in $(seq 100); do
  app_id=$(sed -n 's/.*set_app_id("\(.*\)").*/\1/p' "$root/wayland.log" | head -n 1)
  [ -n "$app_id" ] && break
  sleep 0.1
done
[ "$app_id" = "$wanted" ] ||
  { echo "FAIL: Wayland app id \"$app_id\", desktop entry's StartupWMClass \"$wanted\": $(grep -v '^\[' "$root/wayland.log" | tail -n 3)"; exit 1; }
echo "ok: Wayland app id $app_id"
