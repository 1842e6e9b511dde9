# Sourced by the end-to-end suites. A suite that lacks a program it needs
# says which one and ends with the code that ctest counts as skipped.
E2E_SKIP=77

# Skips the suite unless every named command is installed.
e2e_require() {
  local missing=()
  for c in "$@"; do command -v "$c" >/dev/null 2>&1 || missing+=("$c"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  e2e_skip "not installed: ${missing[*]} (scripts/install-deps.sh installs them)"
}

e2e_skip() {
  echo "SKIP: $*"
  exit "$E2E_SKIP"
}
