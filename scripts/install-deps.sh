#!/usr/bin/env bash
# Installs the Debian packages a task needs, and only those that are missing;
# when all are there it costs one dpkg query.
#   install-deps.sh run    building and running the game
#   install-deps.sh test   that, and running every test and benchmark
#   install-deps.sh lint   building, the test libraries, and the lints of `make lint`
#   install-deps.sh ci     all of these, and the other compilers' builds of .ci/run
set -euo pipefail

# Building, and through the -dev packages the libraries the game runs on;
# libpng-dev for the tools' PNG files, since the default build configures them.
build_packages=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-ttf-dev libx11-dev fonts-dejavu-core libpng-dev
)

# Running needs nothing the build did not bring.
run_packages=(
)

# The libraries of the tests and benchmarks, without which CMake leaves them
# out (and the lint with them).
test_library_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
)

# Running the tests and benchmarks: the display server and tools the
# end-to-end tests drive the game with, and the checkers of the packaging tests.
test_packages=(
  xvfb xauth xdotool x11-utils imagemagick
  desktop-file-utils appstream man-db
  openbox wmctrl weston
)

# CI's further builds: clang, and dpkg-buildflags for a distribution's flags.
ci_packages=(
  clang dpkg-dev
)

# The lints: the house format, clang-tidy (with run-clang-tidy) and shellcheck.
lint_packages=(
  clang-format clang-tidy shellcheck
)

case "${1:-}" in
  run) packages=("${build_packages[@]}" "${run_packages[@]}") ;;
  test) packages=("${build_packages[@]}" "${run_packages[@]}" "${test_library_packages[@]}" "${test_packages[@]}") ;;
  lint) packages=("${build_packages[@]}" "${test_library_packages[@]}" "${lint_packages[@]}") ;;
  ci)
    packages=("${build_packages[@]}" "${run_packages[@]}" "${test_library_packages[@]}" "${test_packages[@]}"
      "${ci_packages[@]}" "${lint_packages[@]}")
    ;;
  *)
    echo "usage: install-deps.sh run|test|lint|ci" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "error: missing packages (${missing[*]}) and no root or sudo to install them; install them and try again" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
