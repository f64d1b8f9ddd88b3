#!/usr/bin/env bash
# The window program's own command line, where no window can open: --help and --version print
# and end with 0, an unknown option ends with 1 and the usage, and no display (none set, or one
# that cannot be reached) gives the plain message and status 3 instead of Qt's abort.
set -u
quillet=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# case: what | status | text on stdout or stderr | the environment and arguments
check() {
  local what=$1 expected=$2 text=$3
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$scratch/out" 2>&1
  local status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL: $what: status $status, not $expected:"; cat "$scratch/out"
    failures=$((failures + 1))
  fi
  if ! grep -qF -- "$text" "$scratch/out"; then
    echo "FAIL: $what: no '$text' in:"; cat "$scratch/out"
    failures=$((failures + 1))
  fi
  if grep -q "Reinstalling" "$scratch/out"; then
    echo "FAIL: $what: Qt's own advice came through"; failures=$((failures + 1))
  fi
}

check "--help without a display" 0 "Usage: quillet [ROOM.room.toml]" "$quillet" --help
check "--help ahead of a room" 0 "--version  print the version" "$quillet" --help room.room.toml
check "--version without a display" 0 "quillet 2." "$quillet" --version
check "an unknown option" 1 "quillet: --frobnicate: unknown option" "$quillet" --frobnicate
check "no display" 3 "quillet: no display to open the window on" "$quillet"
check "no display, with a room" 3 "needs a" "$quillet" room.room.toml
# A display number no X server can have: Qt cannot connect and gives up.
check "a display that cannot be reached" 3 "quillet: no display to open the window on" \
  DISPLAY=:65000 XDG_RUNTIME_DIR="$scratch" "$quillet"

exit $((failures > 0))
