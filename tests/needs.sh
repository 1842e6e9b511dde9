# shellcheck shell=bash
# Sourced by a test script with the commands it runs: when one is missing,
# the test ends as skipped (ctest's SKIP_RETURN_CODE 77) and says why.
#   . tests/needs.sh COMMAND...
for needed in "$@"; do
  if ! command -v "$needed" >/dev/null 2>&1; then
    echo "skipped: $needed is not installed (bash scripts/install-deps.sh test installs it)"
    exit 77
  fi
done
unset needed
