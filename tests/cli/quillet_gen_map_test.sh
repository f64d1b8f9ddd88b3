#!/usr/bin/env bash
# Rooms given together: a dangling exit, a one-way exit and a room no exit reaches are each
# reported, --strict makes them errors with nothing written, and the map is well-formed SVG that
# holds every room and marks the three (read with xmllint, libxml2's XML parser).
set -u
gen=$1
rooms=$2
golden=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fixture=("$rooms"/cottage.room.toml "$rooms"/path.room.toml "$rooms"/hilltop.room.toml
  "$rooms"/cave.room.toml)

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

expect_status() {
  local expected=$1 what=$2
  shift 2
  "$@" >"$scratch/out" 2>"$scratch/err"
  local status=$?
  [ "$status" -eq "$expected" ] || { fail "$what: status $status, expected $expected"; cat "$scratch/err"; }
}

expect_text() {
  local what=$1 text=$2 file=$3
  grep -qF -- "$text" "$file" || { fail "$what: no \"$text\" in:"; cat "$file"; }
}

expect_status 0 "check" "$gen" --no-saved-settings --check "${fixture[@]}"
expect_text "dangling" "path.room.toml:8: EdgeControls.right.GotoRoom: the right edge leads to room 9, which is not among the rooms given" "$scratch/err"
expect_text "one way" "path.room.toml:10: EdgeControls.horizon.GotoRoom: the horizon edge leads to room 4, but no exit of room 4 leads back (one way)" "$scratch/err"
expect_text "unreached" "warning: $rooms/cave.room.toml:2: LogicNumber: no exit of the rooms given leads to room 7" "$scratch/err"

mkdir "$scratch/game"
expect_status 2 "strict" "$gen" --no-saved-settings --strict --game "$scratch/game" "${fixture[@]}"
expect_text "strict" "quillet-gen: $rooms/cave.room.toml:2: LogicNumber: no exit" "$scratch/err"
[ -z "$(ls -A "$scratch/game")" ] || fail "strict: wrote into the game folder"
expect_status 0 "not strict" "$gen" --no-saved-settings --game "$scratch/game" "${fixture[@]}"
[ -e "$scratch/game/logic.007" ] || fail "not strict: logic.007 was not written"

expect_status 0 "map" "$gen" --map "${fixture[@]}" -o "$scratch/map.svg"
xmllint --noout "$scratch/map.svg" || fail "the map is not well-formed XML"
count() {
  xmllint --xpath "count($1)" "$scratch/map.svg" 2>/dev/null
}
for room in 1 2 4 7; do
  [ "$(count "//*[local-name()='g'][@data-room='$room'][contains(@class,'room-file')]")" = 1 ] ||
    fail "map: room $room is not drawn once"
done
[ "$(count "//*[local-name()='g'][@data-room='9'][contains(@class,'missing')]")" = 1 ] ||
  fail "map: the dangling exit's room 9 is not drawn as missing"
[ "$(count "//*[local-name()='g'][@data-from='2'][@data-to='9'][contains(@class,'dangling')]")" = 1 ] ||
  fail "map: the exit from 2 to 9 is not marked dangling"
[ "$(count "//*[local-name()='g'][@data-from='2'][@data-to='4'][contains(@class,'one-way')]")" = 1 ] ||
  fail "map: the exit from 2 to 4 is not marked one-way"
[ "$(count "//*[contains(@class,'one-way')]")" = 1 ] || fail "map: more than one exit marked one-way"
[ "$(count "//*[local-name()='g'][@data-room='7'][contains(@class,'unreached')]")" = 1 ] ||
  fail "map: room 7 is not marked unreached"
[ "$(count "//*[contains(@class,'unreached')]")" = 1 ] || fail "map: more than one room unreached"
[ "$(count "//*[local-name()='g'][@id='legend']")" = 1 ] || fail "map: no legend"

# The map's bytes, from the room files' own folder so that the names in it are the same anywhere.
for format in svg dot json; do
  (cd "$rooms" && "$gen" --map cottage.room.toml path.room.toml hilltop.room.toml cave.room.toml \
    -o "$scratch/rooms-with-faults.$format") || fail "$format map: status $?"
  cmp "$scratch/rooms-with-faults.$format" "$golden/rooms-with-faults.$format" ||
    fail "$format map: not the golden file's bytes"
done

expect_status 2 "map exists" "$gen" --map "${fixture[@]}" -o "$scratch/map.svg"
expect_text "map exists" "map.svg: already exists (use --force to replace it)" "$scratch/err"
expect_status 0 "dot" "$gen" --map "${fixture[@]}" -o "$scratch/map.dot"
expect_text "dot" 'r2 -> r9 [label="right", color="#c62828"' "$scratch/map.dot"
expect_status 0 "json" "$gen" --map "${fixture[@]}" -o "$scratch/map.json"
expect_text "json" '{"from": 2, "to": 4, "by": "horizon", "oneWay": true' "$scratch/map.json"
expect_status 1 "map without a file" "$gen" --map "${fixture[@]}"
expect_status 1 "map with --check" "$gen" --map --check "${fixture[@]}" -o "$scratch/m.svg"
expect_status 2 "map of a game that is none" "$gen" --map --game "$scratch/game" "${fixture[@]}" -o "$scratch/m.svg"
expect_text "map of a game that is none" "is not an AGI game folder" "$scratch/err"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all map and check cases passed"
