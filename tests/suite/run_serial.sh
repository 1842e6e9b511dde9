#!/usr/bin/env bash
# The discovered tests of the programs named, which drive real device threads
# against the wall clock, must carry RUN_SERIAL and SDL's dummy video driver:
# both reach the discovered tests only as single words, and a list among them
# once dropped RUN_SERIAL without a word.
# Usage: run_serial.sh BUILD_DIR PROGRAM...
set -euo pipefail
build=$1
shift
ctest --test-dir "$build" --show-only=json-v1 | awk -v programs="$*" '
  BEGIN { n = split(programs, p, " "); for (i = 1; i <= n; ++i) { alone["/" p[i] "\""] = 1; found[p[i]] = 0 } }
  # A test block: its command (program first), its name, then its properties.
  /"command" :/ { getline; getline; command = $0; serial = 0; video = 0 }
  /"RUN_SERIAL"/ { serial = 1 }
  /"SDL_VIDEODRIVER=dummy"/ { video = 1 }
  /"WORKING_DIRECTORY"/ && command != "" {
    for (a in alone) if (index(command, a)) {
      found[substr(a, 2, length(a) - 2)]++
      if (!serial) { print "not run alone:" command; bad = 1 }
      if (!video) { print "no dummy video driver:" command; bad = 1 }
    }
    command = ""
  }
  END {
    for (q in found) if (!found[q]) { print "no discovered test of " q; bad = 1 }
    exit bad
  }'
