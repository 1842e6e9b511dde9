#!/usr/bin/env bash
# Fails when a source file includes a header of a layer it may not use. The
# layers and what each may include are the table under "Layers" in the
# README, the one place they are written down:
#   | layer | files | may include |
# A file belongs to the row whose pattern names it most closely: `dir/` is a
# folder and all below it, `dir/file.h` one file, `<SDL*>` the system headers
# whose names begin so. A layer may include itself and the layers it names
# ("any": every layer); a file or a quoted include that no row names fails.
#   check_includes.sh SOURCE_ROOT [README]
set -euo pipefail
root=$1
readme=${2:-$root/README.md}
[ -f "$readme" ] || { echo "FAIL: no $readme to read the layers from"; exit 1; }
cd "$root"

rules=$(awk '
  /^\| *layer *\| *files *\| *may include *\|/ { inside = 1; getline; next }
  inside && !/^\|/ { exit }
  inside {
    split($0, cell, "|")
    layer = cell[2]; gsub(/^ +| +$/, "", layer)
    may = cell[4]; gsub(/,|—/, " ", may); gsub(/^ +| +$/, "", may); gsub(/ +/, " ", may)
    print "may\t" layer "\t" may
    files = cell[3]
    while (match(files, /`[^`]+`/)) {
      print "file\t" layer "\t" substr(files, RSTART + 1, RLENGTH - 2)
      files = substr(files, RSTART + RLENGTH)
    }
  }' "$readme")
[ -n "$rules" ] || { echo "FAIL: $readme has no table | layer | files | may include |"; exit 1; }

list=$(mktemp)
trap 'rm -f "$list"' EXIT
find . \( -path './.*' -o -path './build*' \) -prune -o -type f \
  \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' \) -print |
  sed 's|^\./||' | sort >"$list"
[ -s "$list" ] || { echo "FAIL: no source files below $root"; exit 1; }

# One awk over every file, so that the check stays quick.
tr '\n' '\0' <"$list" | xargs -0 awk -v rules="$rules" '
  BEGIN {
    n = split(rules, line, "\n")
    for (i = 1; i <= n; i++) {
      split(line[i], f, "\t")
      if (f[1] == "file") { pattern[++patterns] = f[3]; owner[patterns] = f[2] }
      else { m = split(f[3], names, " "); for (j = 1; j <= m; j++) may[f[2], names[j]] = 1 }
    }
  }
  # The layer of a path (or of "<name>" for a system header): the longest
  # pattern that names it.
  function layer_of(p,   i, best, len, q, hit) {
    best = ""; len = 0
    for (i = 1; i <= patterns; i++) {
      q = pattern[i]
      if (q ~ /^<.*\*>$/) { q = substr(q, 1, length(q) - 2); hit = index(p, q) == 1 }
      else if (q ~ /\/$/) hit = index(p, q) == 1
      else hit = p == q
      if (hit && length(q) > len) { best = owner[i]; len = length(q) }
    }
    return best
  }
  function exists(p,   x, r) { r = (getline x < p); close(p); return r >= 0 }
  # dir/../x and ./x made plain.
  function plain(p,   n, part, out, i, k) {
    n = split(p, part, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (part[i] == "." || part[i] == "") continue
      if (part[i] == ".." && k > 0) { k--; continue }
      out[++k] = part[i]
    }
    p = ""
    for (i = 1; i <= k; i++) p = p (i > 1 ? "/" : "") out[i]
    return p
  }
  function complain(text) { print FILENAME ":" FNR ": " text; bad++ }
  FNR == 1 {
    files++
    self = layer_of(FILENAME)
    if (self == "") complain("belongs to no layer of the table")
    dir = FILENAME; sub(/[^\/]*$/, "", dir)
  }
  self != "" && /^[ \t]*#[ \t]*include[ \t]*["<]/ {
    text = $0; sub(/^[ \t]*#[ \t]*include[ \t]*/, "", text)
    if (substr(text, 1, 1) == "<") {
      name = substr(text, 1, index(text, ">"))
      target = layer_of(name)
      if (target == "") next  # the standard library and the test frameworks
    } else {
      name = substr(text, 2); name = substr(name, 1, index(name, "\"") - 1)
      path = plain(dir name)
      if (!exists(path)) path = plain(name)
      target = layer_of(path)
      if (target == "") { complain("includes \"" name "\", which belongs to no layer"); next }
      name = "\"" name "\""
    }
    includes++
    if (target != self && !may[self, target] && !may[self, "any"])
      complain("includes " name " of layer " target ", which layer " self " may not use")
  }
  END {
    if (bad) { print bad " include(s) across the layers (the table: the README, \"Layers\")"; exit 1 }
    print files " files, " includes " includes of the layers, each one its layer may use"
  }' || exit 1
