#!/usr/bin/env bash
# The project's lints, each over the files git tracks (`make lint` runs all
# three, `make format` the rewrite):
#   lint.sh format          clang-format --dry-run -Werror over every *.cpp and *.h
#   lint.sh tidy BUILD [J]  clang-tidy (.clang-tidy) over the sources in BUILD's
#                           compile_commands.json, J at a time
#   lint.sh shell           shellcheck -x -P SCRIPTDIR over every shell script
#   lint.sh all BUILD [J]   the three, each run even when another fails
#   lint.sh apply           rewrites every *.cpp and *.h in the house format
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

cxx_files() { git ls-files -z -- '*.cpp' '*.h'; }

# One finding a file is enough to name every file the format would change.
format_check() { cxx_files | xargs -0 clang-format --dry-run -Werror --ferror-limit=1; }

format_apply() { cxx_files | xargs -0 clang-format -i; }

# A regular expression that matches `text` and nothing else.
literal() { printf '%s' "$1" | sed 's|[][\.*^()$+?{}]|\\&|g'; }

# Only tracked sources: what the build generates, and headers from outside
# the tree, are no one's to fix.
tidy() {
  local build=${1:?lint.sh tidy: which build folder?} jobs=${2:-$(nproc)}
  if [ ! -f "$build/compile_commands.json" ]; then
    echo "lint.sh: no $build/compile_commands.json; configure $build with CMake first" >&2
    return 2
  fi
  local files=()
  while IFS= read -r f; do files+=("^$(literal "$root/$f")\$"); done < <(git ls-files -- '*.cpp')
  run-clang-tidy -quiet -p "$build" -j "$jobs" -header-filter="^$(literal "$root")/" "${files[@]}"
}

# Every tracked file named *.sh or starting with a shell's #! line.
shell_scripts() {
  git ls-files | while IFS= read -r f; do
    if [[ $f == *.sh ]] || { [ -f "$f" ] && head -n 1 -- "$f" | grep -qE '^#!.*[/ ](ba)?sh$'; }; then
      echo "$f"
    fi
  done
}

# A sourced file is found beside the script that sources it.
shell() { shell_scripts | xargs shellcheck -x -P SCRIPTDIR; }

all() {
  local failed=()
  echo "== clang-format"
  format_check || failed+=(format)
  echo "== clang-tidy"
  tidy "$@" || failed+=(tidy)
  echo "== shellcheck"
  shell || failed+=(shellcheck)
  if [ ${#failed[@]} -gt 0 ]; then
    echo "lint: ${failed[*]} failed" >&2
    return 1
  fi
  echo "lint: clean"
}

case "${1:-}" in
  format) format_check ;;
  apply) format_apply ;;
  tidy) shift && tidy "$@" ;;
  shell) shell ;;
  all) shift && all "$@" ;;
  *)
    echo "usage: lint.sh format | tidy BUILD [JOBS] | shell | all BUILD [JOBS] | apply" >&2
    exit 2
    ;;
esac
