#!/usr/bin/env bash
# The layer check on small trees of its own. Each case adds one file to a tree
# of layers that passes, or changes its graph, and says whether the check must
# pass and, when it fails, a line it must print. The graph is written by hand
# for the includes, and by cmake/layers.cmake from a small CMakeLists.txt for
# the links, so that both halves of the chain are seen to fail.
#   checker_test.sh SOURCE_ROOT CMAKE
set -uo pipefail
source_root=$1
cmake=$2
check="$source_root/tests/layers/check_includes.sh"
table="$source_root/tests/layers/readme_table.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
have_git=0
command -v git >/dev/null && have_git=1

# The rows: low <- mid <- top, one file of top with a row of its own, the
# system headers <SYS...>, and a folder that may use anything.
T=$'\t'
graph_rows="layer${T}sys${T}<SYS*>${T}${T}
layer${T}low${T}low/${T}${T}low
layer${T}mid${T}mid/${T}low sys${T}mid
layer${T}one${T}top/One.h${T}low${T}
layer${T}top${T}top/${T}mid${T}
layer${T}open${T}open/${T}any${T}"

# A tree, as git sees it (MODE git: every file tracked but the one a case
# adds when it says untracked), or with no git at all (MODE nogit).
make_tree() {  # DIR MODE
  mkdir -p "$1/low" "$1/mid" "$1/top" "$1/open"
  printf '%s\n' "$graph_rows" >"$1/layers.graph"
  echo '#pragma once' >"$1/low/Low.h"
  printf '#pragma once\n#include "low/Low.h"\n#include <SYS_a.h>\n' >"$1/mid/Mid.h"
  printf '#include "mid/Mid.h"\n#include <vector>\n' >"$1/top/Top.cpp"
  printf '#pragma once\n#include "low/Low.h"\n' >"$1/top/One.h"
  if [ "$2" != nogit ]; then git -C "$1" init -q && git -C "$1" add -A; fi
}

failures=0
skipped=0
n=0
report() {  # NAME WANT STATUS OUT LINE
  if [ "$3" != "$2" ]; then
    echo "FAIL: $1: the check gave $3, expected $2:"
    printf '%s\n' "$4" | sed 's/^/    /'
    failures=$((failures + 1))
  elif [ -n "$5" ] && ! grep -qF -- "$5" <<<"$4"; then
    echo "FAIL: $1: the output lacks \"$5\":"
    printf '%s\n' "$4" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

# case_ NAME FILE CONTENT pass|fail [LINE]: LINE is a fixed string the output
# must hold. The file is tracked unless $mode says untracked or nogit; a FILE
# of layers.graph gets CONTENT as lines of the graph.
mode=git
case_() {
  local name=$1 file=$2 content=$3 want=$4 line=${5:-} tree out status
  if [ "$mode" != nogit ] && [ "$have_git" = 0 ]; then
    echo "skip: $name (no git)"
    skipped=$((skipped + 1))
    return
  fi
  tree="$work/$((++n))"
  make_tree "$tree" "$mode"
  if [ "$file" = layers.graph ]; then
    printf '%s\n' "$content" >>"$tree/layers.graph"
  elif [ -n "$file" ]; then
    mkdir -p "$(dirname "$tree/$file")"
    printf '%s\n' "$content" >"$tree/$file"
    [ "$mode" = git ] && git -C "$tree" add -- "$file"
  fi
  out=$(bash "$check" "$tree" "$tree/layers.graph" 2>&1) && status=pass || status=fail
  report "$name" "$want" "$status" "$out" "$line"
}

case_ "the tree as it is" "" "" pass "4 files"
case_ "an include downwards" low/Low.cpp '#include "mid/Mid.h"' fail \
  'low/Low.cpp:1: includes "mid/Mid.h" of layer mid, which layer low may not use'
case_ "a layer skipped: only the named ones count" top/Skip.cpp $'#include "mid/Mid.h"\n#include "low/Low.h"' fail \
  'top/Skip.cpp:2: includes "low/Low.h" of layer low, which layer top may not use'
case_ "a header of the own folder, named from there" mid/Mid.cpp '#include "Mid.h"' pass
case_ "a relative path into another layer" low/Up.cpp '#include "../mid/Mid.h"' fail \
  'low/Up.cpp:1: includes "../mid/Mid.h" of layer mid'
case_ "a file's own row beats its folder's" top/One.h '#include "mid/Mid.h"' fail \
  'top/One.h:1: includes "mid/Mid.h" of layer mid, which layer one may not use'
case_ "a file row names that one file" top/One.hpp '#include "mid/Mid.h"' pass
case_ "the folder may not use a file row it does not name" top/Two.cpp '#include "top/One.h"' fail \
  'includes "top/One.h" of layer one, which layer top may not use'
case_ "a system header of a layer that may not use it" low/Sys.cpp '#include <SYS_b.h>' fail \
  'low/Sys.cpp:1: includes <SYS_b.h> of layer sys, which layer low may not use'
case_ "the standard library is no layer" low/Std.cpp $'#include <vector>\n#include <cstdio>' pass
case_ "a directive written with spaces" low/Spaced.cpp $'\n  #  include   "mid/Mid.h"' fail 'low/Spaced.cpp:2:'
case_ "a commented-out include" low/Comment.cpp '// #include "mid/Mid.h"' pass
case_ "a tracked file in no layer" other/X.cpp '' fail 'other/X.cpp:1: belongs to no layer'
case_ "an include of a header in no layer" mid/U.cpp '#include "nowhere/U.h"' fail \
  'mid/U.cpp:1: includes "nowhere/U.h", which belongs to no layer'
case_ "a layer that may use any" open/T.cpp $'#include "top/One.h"\n#include <SYS_c.h>' pass
case_ "a target linking a layer its row does not name" layers.graph "target${T}low${T}low/Low.cpp${T}mid" fail \
  'target low links mid of layer mid, which layer low may not use'
case_ "a target of no row takes its sources' layer" layers.graph "target${T}tool${T}top/Tool.cpp${T}low" fail \
  'target tool links low of layer low, which layer top may not use'
case_ "a target linking what its row names, and names of no target" layers.graph \
  "target${T}tool${T}mid/Tool.cpp${T}low Threads::Threads -lm" pass "1 links"
case_ "a target of sources in two layers" layers.graph "target${T}both${T}low/A.cpp mid/B.cpp${T}" fail \
  'target both has sources of layers low and mid'
case_ "a target that belongs to no layer" layers.graph "target${T}stray${T}other/S.cpp${T}" fail \
  'target stray belongs to no layer'
# A file git still lists but that was deleted is no source.
if [ "$have_git" = 1 ]; then
  tree="$work/$((++n))"
  make_tree "$tree" git
  echo '#include "mid/Mid.h"' >"$tree/low/Gone.cpp"
  git -C "$tree" add low/Gone.cpp && rm "$tree/low/Gone.cpp"
  out=$(bash "$check" "$tree" "$tree/layers.graph" 2>&1) && status=pass || status=fail
  report "a tracked file gone from the work tree" pass "$status" "$out" "4 files"
fi

# Only the project's sources are read: what a build writes inside the tree is not.
mode=untracked
case_ "a build folder of any name is never read" obj-x86_64-linux-gnu/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp \
  '#include "nowhere/Id.h"' pass "4 files"
case_ "a generated source in a build folder is never read" out/resources/generated/embedded_table.cpp \
  '#include "resources/embedded.h"' pass "4 files"
case_ "hidden folders are left alone" .cache/Gen.cpp '#include "top/One.h"' pass
mode=nogit
case_ "without git, the folders the rows name" obj-x86_64-linux-gnu/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp \
  '#include "nowhere/Id.h"' pass "4 files"
case_ "without git, an include downwards" low/Low.cpp '#include "mid/Mid.h"' fail \
  'low/Low.cpp:1: includes "mid/Mid.h" of layer mid, which layer low may not use'
out=$(bash "$check" "$work/1" "$work/none.graph" 2>&1) && status=pass || status=fail
report "no graph" fail "$status" "$out" "no layer graph"

# The graph as cmake/layers.cmake writes it: the rows make their libraries
# (interface ones here, the tree holding headers only), which link what the
# rows use; a link made by hand past the rows fails the check.
cmake_case() {  # NAME EXTRA_CMAKE pass|fail LINE
  local name=$1 extra=$2 want=$3 line=$4 tree out status
  tree="$work/$((++n))"
  make_tree "$tree" nogit
  rm -f "$tree/top/Top.cpp" "$tree/layers.graph"
  mkdir -p "$tree/tool"
  echo '#include "mid/Mid.h"' >"$tree/tool/Tool.h"
  cat >"$tree/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(tree NONE)
include("$source_root/cmake/layers.cmake")
qz_layer(sys  FILES <SYS*>)
qz_layer(low  FILES low/                    LIBRARY low)
qz_layer(mid  FILES mid/      USES low sys  LIBRARY mid)
qz_layer(one  FILES top/One.h USES low)
qz_layer(top  FILES top/      USES mid      LIBRARY top)
qz_layer(tool FILES tool/     USES mid)
qz_layer(open FILES open/     USES any)
qz_build_layers()
add_library(tool INTERFACE tool/Tool.h)
$extra
CMAKE
  if ! out=$("$cmake" -S "$tree" -B "$tree/obj-x" 2>&1); then
    status=fail
  else
    out=$(bash "$check" "$tree" "$tree/obj-x/layers.graph" 2>&1) && status=pass || status=fail
  fi
  report "$name" "$want" "$status" "$out" "$line"
}
cmake_case "the rows' libraries link what the rows use" 'target_link_libraries(tool INTERFACE mid)' pass "3 links"
cmake_case "a row's library linked past its row" 'target_link_libraries(low INTERFACE mid)' fail \
  'target low links mid of layer mid, which layer low may not use'
cmake_case "a target of no row linked past its sources' row" 'target_link_libraries(tool INTERFACE low)' fail \
  'target tool links low of layer low, which layer tool may not use'
cmake_case "a row that uses a layer no row declares" 'qz_layer(late FILES late/ USES nowhere)
qz_build_layers()' fail 'uses nowhere, which no row declares'

# The README's table shows the rows, in their order.
readme_case() {  # NAME README_ROWS pass|fail LINE
  local tree="$work/$((++n))" out status
  make_tree "$tree" nogit
  printf '# A tree\n\n| layer | files | may include |\n| --- | --- | --- |\n%s\n\nAfter the table.\n' "$2" >"$tree/README.md"
  out=$(bash "$table" "$tree/layers.graph" "$tree/README.md" 2>&1) && status=pass || status=fail
  report "$1" "$3" "$status" "$out" "$4"
}
# The back quotes are the table's own, not a command.
# shellcheck disable=SC2016
rows='| sys | `<SYS*>` | |
| low | `low/` | |
| mid | `mid/` | low, sys |
| one | `top/One.h` | low |
| top | `top/` | mid |
| open | `open/` | any |'
readme_case "a README table that shows the rows" "$rows" pass "6 rows"
# shellcheck disable=SC2016
readme_case "a README table with a use the rows lack" "${rows/| low, sys |/| low, sys, top |}" fail \
  '| mid | `mid/` | low, sys |'
readme_case "a README table without a row" "$(grep -v '^| one' <<<"$rows")" fail 'differs from the rows'
out=$(printf '# No table\n' >"$work/plain.md"; bash "$table" "$work/1/layers.graph" "$work/plain.md" 2>&1) &&
  status=pass || status=fail
report "a README without the table" fail "$status" "$out" "has no table"

echo "$n trees, $failures failed, $skipped skipped"
[ "$failures" = 0 ]
