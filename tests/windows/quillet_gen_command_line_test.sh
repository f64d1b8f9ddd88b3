#!/usr/bin/env bash
# The command line of quillet-gen.exe under Wine: quillet_gen_command_line_test.sh EXE ROOM
# The same options and exit statuses as on Linux, the source text on standard output byte for
# byte, paths written with either separator, and a path Windows-1252 cannot spell refused before
# anything is written.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine_session.sh
source "$here/wine_session.sh"
exe=$1
room=$2
golden=$(dirname "$room")
wine_test_start

# gen EXPECTED-STATUS WHAT ARGUMENT...: runs quillet-gen.exe, output in scratch/out and scratch/err.
gen() {
  local expected=$1 what=$2
  shift 2
  local status=0
  wine_run 120 "$exe" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  if [ "$status" -ne "$expected" ]; then
    fail "$what: status $status, expected $expected"
    cat "$scratch/err"
  fi
}
expect_text() {
  local what=$1 text=$2 file=$3
  grep -qF -- "$text" "$file" || {
    fail "$what: no \"$text\" in:"
    cat "$file"
  }
}

gen 1 "no room" --no-saved-settings --check
expect_text "no room" "Usage" "$scratch/err"
gen 1 "no destination" --no-saved-settings "$room"
gen 1 "mistyped option" --no-saved-settings --forse --check "$room"
expect_text "mistyped option" "--forse: unknown option; did you mean --force?" "$scratch/err"
gen 0 "help" --help
gen 0 "version" --version
expect_text "version" "quillet-gen " "$scratch/out"

printf 'LogicNumber = 300\n' >"$scratch/bad.toml"
gen 2 "bad room" --no-saved-settings --game "$scratch" "$scratch/bad.toml"
expect_text "bad room" "bad.toml:1: LogicNumber: The logic number must be between 0 and 255." \
  "$scratch/err"
[ ! -e "$scratch/src" ] || fail "bad room: src was made"

# Standard output carries the source text's own CR LF, not a CR more per line.
gen 0 "source to standard output" --no-saved-settings --stdout "$room"
cmp "$scratch/out" "$golden/logic5.txt" || fail "standard output differs from the golden source"

# A drive path with backslashes, and the same place with forward slashes.
windows_scratch=$(wine_run 30 winepath -w "$scratch" 2>/dev/null | tr -d '\r')
gen 0 "backslash path" --no-saved-settings --compiled-out "$windows_scratch\\back.005" "$room"
cmp "$scratch/back.005" "$golden/logic.005" || fail "backslash path: logic.005"
gen 0 "forward slash path" --no-saved-settings --compiled-out "${windows_scratch//\\//}/fwd.005" \
  "$room"
cmp "$scratch/fwd.005" "$golden/logic.005" || fail "forward slash path: logic.005"

# Paths given with forward slashes are told with the system's own separator only.
mkdir "$WINE_SESSION_DIR/game"
windows_game=$(wine_run 30 winepath -w "$WINE_SESSION_DIR/game" 2>/dev/null | tr -d '\r')
gen 0 "forward slash game folder" --no-saved-settings -v --game "${windows_game//\\//}" "$room"
expect_text "forward slash game folder" "$windows_game\\logic.005" "$scratch/out"
if grep -q / "$scratch/out"; then
  fail "forward slash game folder: a / in the listing: $(cat "$scratch/out")"
fi

gen 2 "missing room" --no-saved-settings --check "$scratch/none.toml" "$scratch"
expect_text "missing room" "none.toml: cannot be read: No such file or directory" "$scratch/err"
expect_text "folder as room" "cannot be read: is a folder" "$scratch/err"

# Letters Windows-1252 has are used as they are; others are refused, not bent into look-alikes.
gen 0 "Windows-1252 name" --no-saved-settings --compiled-out "$scratch/café.005" "$room"
cmp "$scratch/café.005" "$golden/logic.005" || fail "Windows-1252 name: not written as café.005"
gen 1 "name outside Windows-1252" --no-saved-settings --compiled-out "$scratch/ΑΒ.005" "$room"
expect_text "name outside Windows-1252" "Windows-1252 cannot hold" "$scratch/err"
leftovers=$(find "$scratch" -name '*.005' ! -name back.005 ! -name fwd.005 ! -name café.005)
[ -z "$leftovers" ] || fail "name outside Windows-1252: written as $leftovers"

exit $((failures > 0))
