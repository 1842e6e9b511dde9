#!/usr/bin/env bash
# The include check on small trees of its own: each case adds one file to a
# tree of three layers that pass, and says whether the check must pass and,
# when it fails, a line it must print.
#   checker_test.sh CHECK_INCLUDES_SCRIPT
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tree: low <- mid <- top, one file of top with a row of its own, the
# system headers <SYS...>, and a folder that may include anything.
make_tree() {  # DIR
  mkdir -p "$1/low" "$1/mid" "$1/top" "$1/open"
  cat >"$1/README.md" <<'TABLE'
# A tree

| layer | files | may include |
| --- | --- | --- |
| sys | `<SYS*>` | |
| low | `low/` | |
| mid | `mid/` | low, sys |
| one | `top/One.h` | low |
| top | `top/` | mid |
| open | `open/` | any |

After the table.
TABLE
  echo '#pragma once' >"$1/low/Low.h"
  printf '#pragma once\n#include "low/Low.h"\n#include <SYS_a.h>\n' >"$1/mid/Mid.h"
  printf '#include "mid/Mid.h"\n#include <vector>\n' >"$1/top/Top.cpp"
  printf '#pragma once\n#include "low/Low.h"\n' >"$1/top/One.h"
}

failures=0
n=0
# case NAME FILE CONTENT pass|fail [LINE]: LINE is a fixed string the output must hold.
case_() {
  local name=$1 file=$2 content=$3 want=$4 line=${5:-} tree out status
  tree="$work/$((++n))"
  make_tree "$tree"
  if [ -n "$file" ]; then
    mkdir -p "$(dirname "$tree/$file")"
    printf '%s\n' "$content" >"$tree/$file"
  fi
  out=$(bash "$check" "$tree" 2>&1) && status=pass || status=fail
  if [ "$status" != "$want" ]; then
    echo "FAIL: $name: the check gave $status, expected $want:"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  elif [ -n "$line" ] && ! grep -qF -- "$line" <<<"$out"; then
    echo "FAIL: $name: the output lacks \"$line\":"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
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
case_ "a file in no layer" other/X.cpp '' fail 'other/X.cpp:1: belongs to no layer'
case_ "an include of a header in no layer" mid/U.cpp '#include "nowhere/U.h"' fail \
  'mid/U.cpp:1: includes "nowhere/U.h", which belongs to no layer'
case_ "a layer that may use any" open/T.cpp $'#include "top/One.h"\n#include <SYS_c.h>' pass
case_ "build folders are left alone" build-x/Gen.cpp '#include "top/One.h"' pass
case_ "hidden folders are left alone" .cache/Gen.cpp '#include "top/One.h"' pass
case_ "a README without the table" README.md '# No table here' fail 'has no table'

echo "$n cases, $failures failed"
[ "$failures" = 0 ]
