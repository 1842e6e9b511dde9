#!/usr/bin/env bash
# Fails when a source file includes a header of a layer it may not use, or a
# target links one. The layers are the rows of the top CMakeLists.txt, which
# cmake/layers.cmake writes to <build>/layers.graph, a line each:
#   layer NAME FILES USES TARGETS        target NAME SOURCES LINKS
# (fields apart by tabs, items by spaces). A file belongs to the row whose
# pattern names it most closely: `dir/` is a folder and all below it,
# `dir/file.h` one file, `<SDL*>` the system headers whose names begin so. A
# layer may use itself and the layers it names ("any": every layer); a file
# or a quoted include that no row names fails. A target is the layer whose row
# names it, else the one its sources belong to; a linked name that is no
# target of the tree (the standard libraries, GoogleTest) is no layer.
# The files read are those git tracks below SOURCE_ROOT; where git tracks none
# (no git, a tree unpacked from a tarball), those in the folders the rows name.
# Either way a build folder inside the tree, of any name, is never read.
#   check_includes.sh SOURCE_ROOT GRAPH
set -euo pipefail
root=$1
graph=$2
[ -f "$graph" ] || { echo "FAIL: no layer graph $graph (cmake/layers.cmake writes it when CMake runs)"; exit 1; }
grep -q '^layer	' "$graph" || { echo "FAIL: $graph names no layer"; exit 1; }
graph=$(cd "$(dirname "$graph")" && pwd)/$(basename "$graph")
cd "$root"

sources=(-name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp')
list=$(mktemp)
trap 'rm -f "$list"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # A file git still lists but that is gone from the work tree is no source.
  git ls-files -z -- '*.h' '*.hpp' '*.c' '*.cc' '*.cpp' |
    while IFS= read -r -d '' f; do [ -f "$f" ] && printf '%s\n' "$f"; done >"$list"
fi
if [ ! -s "$list" ]; then
  named=()
  while IFS= read -r pattern; do
    [ -e "$pattern" ] && named+=("$pattern")
  done < <(awk -F'\t' '$1 == "layer" { n = split($3, p, " "); for (i = 1; i <= n; i++) if (p[i] !~ /^</) print p[i] }' "$graph")
  [ ${#named[@]} = 0 ] ||
    find "${named[@]}" -name '.*' -prune -o -type f \( "${sources[@]}" \) -print | sed 's|^\./||' >"$list"
fi
sort -u -o "$list" "$list"
[ -s "$list" ] || { echo "FAIL: no source files below $root"; exit 1; }

# One awk over every file, so that the check stays quick; its $ are awk's.
# shellcheck disable=SC2016
tr '\n' '\0' <"$list" | xargs -0 awk -v graph="$graph" '
  BEGIN {
    FS = "\t"
    while ((getline line < graph) > 0) {
      split(line, f, "\t")
      if (f[1] == "layer") {
        m = split(f[3], names, " ")
        for (j = 1; j <= m; j++) { pattern[++patterns] = names[j]; owner[patterns] = f[2] }
        m = split(f[4], names, " ")
        for (j = 1; j <= m; j++) may[f[2], names[j]] = 1
        m = split(f[5], names, " ")
        for (j = 1; j <= m; j++) target_row[names[j]] = f[2]
      } else if (f[1] == "target") {
        target[++targets] = f[2]; target_sources[f[2]] = f[3]; target_links[f[2]] = f[4]
        known[f[2]] = 1
      }
    }
    close(graph)
    FS = " "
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
  function allowed(self, other) { return other == self || may[self, other] || may[self, "any"] }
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
  function refuse(text) { print text; bad++ }
  # The layer of a target of the tree: its row, else that of its sources;
  # "" with a complaint when they give none or more than one.
  function target_layer(t,   n, src, i, l, found) {
    if (t in target_row) return target_row[t]
    if (t in layer_cache) return layer_cache[t]
    n = split(target_sources[t], src, " "); found = ""
    for (i = 1; i <= n; i++) {
      l = layer_of(src[i])
      if (l == "") continue
      if (found != "" && l != found) {
        refuse("target " t " has sources of layers " found " and " l)
        return layer_cache[t] = ""
      }
      found = l
    }
    if (found == "") refuse("target " t " belongs to no layer: no row names it and none of its sources")
    return layer_cache[t] = found
  }
  FNR == 1 {
    files++
    self = layer_of(FILENAME)
    if (self == "") complain("belongs to no layer of the graph")
    dir = FILENAME; sub(/[^\/]*$/, "", dir)
  }
  self != "" && /^[ \t]*#[ \t]*include[ \t]*["<]/ {
    text = $0; sub(/^[ \t]*#[ \t]*include[ \t]*/, "", text)
    if (substr(text, 1, 1) == "<") {
      name = substr(text, 1, index(text, ">"))
      other = layer_of(name)
      if (other == "") next  # the standard library and the test frameworks
    } else {
      name = substr(text, 2); name = substr(name, 1, index(name, "\"") - 1)
      path = plain(dir name)
      if (!exists(path)) path = plain(name)
      other = layer_of(path)
      if (other == "") { complain("includes \"" name "\", which belongs to no layer"); next }
      name = "\"" name "\""
    }
    includes++
    if (!allowed(self, other)) complain("includes " name " of layer " other ", which layer " self " may not use")
  }
  END {
    for (i = 1; i <= targets; i++) {
      t = target[i]
      self = target_layer(t)
      if (self == "") continue
      n = split(target_links[t], linked, " ")
      for (j = 1; j <= n; j++) {
        if (!(linked[j] in target_row) && !(linked[j] in known)) continue
        other = target_layer(linked[j])
        links++
        if (other != "" && !allowed(self, other))
          refuse("target " t " links " linked[j] " of layer " other ", which layer " self " may not use")
      }
    }
    if (bad) { print bad " use(s) across the layers (the rows: CMakeLists.txt, qz_layer)"; exit 1 }
    print files " files, " includes " includes and " links + 0 " links of the layers, each one its layer may use"
  }' || exit 1
