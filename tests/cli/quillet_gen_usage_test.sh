#!/usr/bin/env bash
# The command line of quillet-gen: usage errors end with status 1 and the usage text, bad rooms
# with status 2 and nothing written.
set -u
gen=$1
fixture=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

expect_status() {
  local expected=$1 what=$2
  shift 2
  "$@" >"$scratch/out" 2>"$scratch/err"
  local status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL: $what: status $status, expected $expected"; cat "$scratch/err"; failures=$((failures + 1))
  fi
}

expect_status 1 "no room" "$gen" --no-saved-settings --check
grep -q "Usage" "$scratch/err" || { echo "FAIL: no usage text"; failures=$((failures + 1)); }
expect_status 1 "no destination" "$gen" --no-saved-settings "$fixture"
expect_status 1 "unknown flag" "$gen" --no-saved-settings --frobnicate "$fixture"
expect_status 1 "--stdout with two rooms" "$gen" --no-saved-settings --stdout "$fixture" "$fixture"
expect_status 1 "--game with --source-out" "$gen" --no-saved-settings --game "$scratch" --source-out "$scratch/a" "$fixture"
expect_status 0 "help" "$gen" --help

printf 'LogicNumber = 300\n' >"$scratch/bad.toml"
expect_status 2 "bad room" "$gen" --no-saved-settings --game "$scratch" "$scratch/bad.toml"
grep -q "bad.toml:1: LogicNumber: The logic number must be between 0 and 255." "$scratch/err" ||
  { echo "FAIL: bad room message"; cat "$scratch/err"; failures=$((failures + 1)); }
[ ! -e "$scratch/src" ] || { echo "FAIL: wrote for a bad room"; failures=$((failures + 1)); }

expect_status 0 "check" "$gen" --no-saved-settings --check "$fixture"
expect_status 0 "source to stdout" "$gen" --no-saved-settings --stdout "$fixture"
grep -q "Logic 5: Forest path" "$scratch/out" || { echo "FAIL: stdout text"; failures=$((failures + 1)); }

exit $((failures > 0))
