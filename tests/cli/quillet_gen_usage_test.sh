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

expect_text() {
  local what=$1 text=$2 file=$3
  grep -qF -- "$text" "$file" || { echo "FAIL: $what: no \"$text\" in:"; cat "$file"; failures=$((failures + 1)); }
}

expect_status 0 "version" "$gen" --version
expect_text "version" "quillet-gen " "$scratch/out"
expect_status 1 "mistyped option" "$gen" --no-saved-settings --forse --check "$fixture"
expect_text "mistyped option" "--forse: unknown option; did you mean --force?" "$scratch/err"

# Standard output that cannot take the text is an error, not a success.
"$gen" --no-saved-settings --stdout "$fixture" >/dev/full 2>"$scratch/err"
status=$?
[ "$status" -eq 2 ] || { echo "FAIL: /dev/full: status $status"; failures=$((failures + 1)); }
expect_text "/dev/full" "standard output: cannot be written: No space left on device" "$scratch/err"
# With files to write as well, standard output takes the text first: when it cannot, no file is
# replaced, and a pipe whose reader is gone is an error like any other, not the end of the run.
printf 'old\n' >"$scratch/kept.005"
"$gen" --no-saved-settings --stdout --compiled-out "$scratch/kept.005" --force "$fixture" \
  >/dev/full 2>"$scratch/err"
status=$?
[ "$status" -eq 2 ] || { echo "FAIL: /dev/full with a file: status $status"; failures=$((failures + 1)); }
expect_text "/dev/full with a file" "No space left on device; nothing was written" "$scratch/err"
# perl (part of every Debian system) hands over a pipe whose read end is already closed.
perl -e 'pipe(R, W) or die; close R; open(STDOUT, ">&W") or die; close W; exec @ARGV or die' -- \
  "$gen" --no-saved-settings --stdout --compiled-out "$scratch/kept.005" --force "$fixture" \
  2>"$scratch/err"
status=$?
[ "$status" -eq 2 ] || { echo "FAIL: closed pipe: status $status"; failures=$((failures + 1)); }
expect_text "closed pipe" "standard output: cannot be written: Broken pipe; nothing was written" "$scratch/err"
[ "$(cat "$scratch/kept.005")" = old ] || { echo "FAIL: a failed standard output replaced a file"; failures=$((failures + 1)); }
"$gen" --no-saved-settings --stdout "$fixture" >&- 2>"$scratch/err"
status=$?
[ "$status" -eq 2 ] || { echo "FAIL: closed stdout: status $status"; failures=$((failures + 1)); }
expect_text "closed stdout" "standard output: cannot be written: it is closed" "$scratch/err"

# Every failure says why.
expect_status 2 "missing room" "$gen" --no-saved-settings --check "$scratch/none.toml" "$scratch"
expect_text "missing room" "none.toml: cannot be read: No such file or directory" "$scratch/err"
expect_text "folder as room" "$scratch: cannot be read: is a folder" "$scratch/err"
long=$(printf 'n%.0s' $(seq 256))
expect_status 2 "long name" "$gen" --no-saved-settings --source-out "$scratch/$long" "$fixture"
expect_text "long name" "$long: File name too long; nothing was written" "$scratch/err"
touch "$scratch/plain"
expect_status 2 "under a file" "$gen" --no-saved-settings --compiled-out "$scratch/plain/logic.005" "$fixture"
expect_text "under a file" "plain/logic.005: Not a directory; nothing was written" "$scratch/err"

# Saved settings that cannot be used are a warning that says what is used instead.
settings="$scratch/config/HollowfenSoftware"
mkdir -p "$settings/QUILLET.conf"
XDG_CONFIG_HOME="$scratch/config" expect_status 0 "settings folder" "$gen" --check "$fixture"
expect_text "settings folder" "QUILLET.conf: is a folder); using the default options and define names" "$scratch/err"
rmdir "$settings/QUILLET.conf"
printf '[Version2.0]\nDefineNameList=%s\n' "$scratch/gone.dat" >"$settings/QUILLET.conf"
XDG_CONFIG_HOME="$scratch/config" expect_status 0 "missing list" "$gen" --check "$fixture"
expect_text "missing list" "gone.dat: No such file or directory); using the default define names" "$scratch/err"
printf 'not settings [[[\n' >"$settings/QUILLET.conf"
XDG_CONFIG_HOME="$scratch/config" expect_status 0 "damaged settings" "$gen" --check "$fixture"
expect_text "damaged settings" "QUILLET.conf: damaged); using the default options" "$scratch/err"
rm "$settings/QUILLET.conf"
# A pipe where the settings file belongs, or a huge file, is refused without waiting or reading it
# whole (the run is bounded only so that a hang fails here instead of stalling the suite).
mkfifo "$settings/QUILLET.conf"
XDG_CONFIG_HOME="$scratch/config" expect_status 0 "settings pipe" timeout 60 "$gen" --check "$fixture"
expect_text "settings pipe" "QUILLET.conf: is not a regular file); using the default options" "$scratch/err"
rm "$settings/QUILLET.conf"
truncate -s 1G "$settings/QUILLET.conf"
XDG_CONFIG_HOME="$scratch/config" expect_status 0 "huge settings" timeout 60 "$gen" --check "$fixture"
expect_text "huge settings" "QUILLET.conf: is larger than" "$scratch/err"
rm "$settings/QUILLET.conf"
# Nothing but the settings file itself is looked at in the settings folder.
mkfifo "$scratch/config/QuilletStoreProbe.conf"
XDG_CONFIG_HOME="$scratch/config" expect_status 0 "no settings" timeout 60 "$gen" --check "$fixture"
[ ! -s "$scratch/err" ] || { echo "FAIL: a first run warns:"; cat "$scratch/err"; failures=$((failures + 1)); }
XDG_CONFIG_HOME="$scratch/config" expect_status 0 "no settings" "$gen" --check "$fixture"
[ ! -s "$scratch/err" ] || { echo "FAIL: a first run warns:"; cat "$scratch/err"; failures=$((failures + 1)); }

# --play: a room played in ScummVM needs its game, takes its one room, and owns what follows --.
expect_status 1 "--play without --game" "$gen" --no-saved-settings --play "$fixture"
expect_status 1 "--play with --stdout" "$gen" --no-saved-settings --game "$scratch" --play "$fixture" --stdout
expect_status 1 "--play with another room" "$gen" --no-saved-settings --game "$scratch" --play "$fixture" "$fixture"
expect_text "--play with another room" "--play takes its one room file, and no other" "$scratch/err"
expect_status 1 "--from without --play" "$gen" --no-saved-settings --from 4 --check "$fixture"
expect_status 1 "--from out of range" "$gen" --no-saved-settings --game "$scratch" --play "$fixture" --from 256
expect_status 1 "-- without --play" "$gen" --no-saved-settings --check "$fixture" -- -d 3
expect_text "-- without --play" "the arguments after -- are ScummVM's, for --play" "$scratch/err"
# The ScummVM setting names a program that is not there: that is the message, and no other
# ScummVM is tried behind the user's back.
printf '[Version2.0]\nScummVmProgram=%s\n' "$scratch/no-scummvm" >"$settings/QUILLET.conf"
XDG_CONFIG_HOME="$scratch/config" expect_status 2 "setting names no ScummVM" "$gen" --game "$scratch" --play "$fixture"
expect_text "setting names no ScummVM" "ScummVM was not found: $scratch/no-scummvm (given by the saved ScummVM setting) is not a program that can be run." "$scratch/err"
rm "$settings/QUILLET.conf"

exit $((failures > 0))
