#!/usr/bin/env bash
# quillet-gen.exe --add-to-game under Wine, on a game of upper-case DOS names:
# quillet_gen_add_to_game_test.sh QUILLET-GEN.EXE GOLDEN-DIR
#  - the forest path room's logic goes at the end of VOL.0 behind its header, LOGDIR leads to it,
#    LOGDIR.bak keeps the old directory, and the run says so in the window's words;
#  - a game whose directory leads to a missing volume is refused and left as it was.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine_session.sh
source "$here/wine_session.sh"
gen=$1
golden=$2
wine_test_start

room=$golden/forest-path/room.toml
logic=$golden/forest-path/logic.005
size=$(stat -c %s "$logic")

# A version 2 game: logic 0 ("abc") at the start of VOL.0, empty picture, view and sound
# directories.
make_game() {
  mkdir -p "$1"
  printf '\x00\x00\x00' >"$1/LOGDIR"
  printf '\x12\x34\x00\x03\x00abc' >"$1/VOL.0"
  : >"$1/PICDIR"
  : >"$1/VIEWDIR"
  : >"$1/SNDDIR"
}

make_game "$scratch/game"
cp "$scratch/game/VOL.0" "$scratch/old-vol"
if ! wine_run 120 "$gen" --no-saved-settings --add-to-game --game "$scratch/game" "$room" \
  >"$scratch/out" 2>&1; then
  fail "quillet-gen.exe --add-to-game did not succeed:"
  cat "$scratch/out"
fi
tr -d '\r' <"$scratch/out" | grep -qx "logic 5 added to VOL.0 ($size bytes)" ||
  fail "the run did not say \"logic 5 added to VOL.0 ($size bytes)\": $(cat "$scratch/out")"
{
  cat "$scratch/old-vol"
  printf '\x12\x34\x00'
  printf "\\x$(printf %02x $((size & 255)))\\x$(printf %02x $((size >> 8)))"
  cat "$logic"
} >"$scratch/expected-vol"
cmp "$scratch/game/VOL.0" "$scratch/expected-vol" || fail "VOL.0 is not the old volume, a header and logic.005"
printf '\x00\x00\x00\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x00\x00\x08' >"$scratch/expected-dir"
cmp "$scratch/game/LOGDIR" "$scratch/expected-dir" || fail "LOGDIR does not lead logic 5 to offset 8"
printf '\x00\x00\x00' | cmp - "$scratch/game/LOGDIR.bak" || fail "LOGDIR.bak is not the old directory"

make_game "$scratch/broken"
printf '\x10\x00\x00' >"$scratch/broken/LOGDIR"
cp -r "$scratch/broken" "$scratch/broken-before"
if wine_run 120 "$gen" --no-saved-settings --add-to-game --game "$scratch/broken" "$room" \
  >"$scratch/broken.out" 2>&1; then
  fail "a game whose logic 0 is in a missing VOL.1 was not refused"
fi
tr -d '\r' <"$scratch/broken.out" |
  grep -qF "quillet-gen: LOGDIR, logic 0: leads to VOL.1, which is missing; nothing was written" ||
  fail "the refusal does not name the directory, entry and what: $(cat "$scratch/broken.out")"
diff -r "$scratch/broken" "$scratch/broken-before" >/dev/null || fail "the refused game changed"

exit $((failures > 0))
