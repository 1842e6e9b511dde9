#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Runs a test program on a private Xvfb display with the real X driver, of
# XVFB_DEPTH bits per pixel (24 unless given).
#   on_xvfb.sh PROGRAM [ARGS...]
set -euo pipefail
. "$(dirname "$0")/../needs.sh" Xvfb
. "$(dirname "$0")/../xvfb.sh"
trap stop_xvfb EXIT
start_xvfb "${XVFB_DEPTH:-24}" || { echo "$xvfb_error" >&2; exit 1; }
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@"
