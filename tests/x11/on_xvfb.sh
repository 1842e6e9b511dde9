#!/usr/bin/env bash
# Runs a test program on a private Xvfb display with the real X driver.
#   on_xvfb.sh PROGRAM [ARGS...]
set -euo pipefail
. "$(dirname "$0")/../needs.sh" Xvfb
work=$(mktemp -d)
# -noreset: a server that resets when its last client leaves drops a client
# connecting meanwhile, as the next test does.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@"
