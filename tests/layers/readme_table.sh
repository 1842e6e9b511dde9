#!/usr/bin/env bash
# Fails when the README's table of the layers says other than the rows CMake
# declares: the table under "| layer | files | may include |" must be the
# graph's layer lines, in their order, one row each. On a difference it
# prints the table as the graph has it, ready to paste.
#   readme_table.sh GRAPH README
set -euo pipefail
graph=$1
readme=$2
[ -f "$graph" ] || { echo "FAIL: no layer graph $graph"; exit 1; }
[ -f "$readme" ] || { echo "FAIL: no $readme"; exit 1; }

header='| layer | files | may include |'
want=$(awk -F'\t' -v header="$header" '
  BEGIN { print header; print "| --- | --- | --- |" }
  $1 == "layer" {
    n = split($3, p, " "); files = ""
    for (i = 1; i <= n; i++) files = files (i > 1 ? " " : "") "`" p[i] "`"
    uses = $4; gsub(/ /, ", ", uses)
    print "| " $2 " | " files " |" (uses == "" ? "" : " " uses) " |"
  }' "$graph")
have=$(awk -v header="$header" '
  $0 == header { inside = 1 }
  inside && !/^\|/ { exit }
  inside { print }' "$readme")
if [ -z "$have" ]; then
  echo "FAIL: $readme has no table $header"
  exit 1
fi
if [ "$have" != "$want" ]; then
  echo "FAIL: the table of the layers in $readme differs from the rows in CMakeLists.txt:"
  diff <(printf '%s\n' "$have") <(printf '%s\n' "$want") | sed 's/^/    /' || true
  echo "The table as the rows have it:"
  printf '%s\n' "$want"
  exit 1
fi
echo "$(($(wc -l <<<"$want") - 2)) rows of the layers, as in CMakeLists.txt"
