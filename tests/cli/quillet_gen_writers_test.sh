#!/usr/bin/env bash
# Several quillet-gen --force runs at once on one game folder, one of them made to fail at its
# last file, round after round. They must take turns: every run but the failing one succeeds, the
# game afterwards holds exactly one run's whole set (never a mix, never one undone by another's
# put-back), and no temporary file is left.
# Usage: quillet_gen_writers_test.sh QUILLET-GEN [ROUNDS]
set -u
gen=$(realpath "$1")
rounds=${2:-50}
scratch=$(mktemp -d)
trap 'chattr -i "$scratch"/game/logic.200 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rooms=4     # rooms of each run: 8 files
writers=8   # runs at most at once
# The rooms of run k, each with a title that tells which run wrote it.
for k in $(seq 1 "$writers"); do
  mkdir -p "$scratch/rooms-$k" "$scratch/ref-$k"
  for n in $(seq 0 $((rooms - 1))); do
    printf 'LogicNumber = %d\nLogicTitle = "Run %d room %d"\n' "$n" "$k" "$n" \
      >"$scratch/rooms-$k/room$n.toml"
  done
  "$gen" --no-saved-settings --game "$scratch/ref-$k" "$scratch/rooms-$k"/*.toml ||
    fail "reference run $k"
done
# The failing run's own last room: logic.200, which it cannot replace, with a source of several
# KiB (past the file size limit below).
{
  printf 'LogicNumber = 200\n'
  for n in $(seq 1 40); do
    printf '[[EgoPositions]]\nFromRoom = %d\nPosX = 10\nPosY = 20\n' "$n"
  done
} >"$scratch/last-room.toml"

mkdir "$scratch/game"
"$gen" --no-saved-settings --game "$scratch/game" "$scratch"/rooms-1/*.toml || fail "first run"
printf 'old logic 200' >"$scratch/game/logic.200"
# An immutable file fails the rename itself, after every file before it was renamed into place
# (the hardest put-back); where the file system or the user cannot mark one, a file size limit
# fails the run while it writes its temporary files.
immutable=0
chattr +i "$scratch/game/logic.200" 2>/dev/null && immutable=1
[ "$immutable" -eq 1 ] || echo "note: no immutable files here; the failing run hits a file size limit"

for round in $(seq 1 "$rounds"); do
  count=$((2 + round % (writers - 1)))   # 2 to 8 runs
  failing=$((1 + round % count))
  pids=()
  for k in $(seq 1 "$count"); do
    if [ "$k" -eq "$failing" ]; then
      if [ "$immutable" -eq 1 ]; then
        "$gen" --no-saved-settings --force --game "$scratch/game" "$scratch/rooms-$k"/*.toml \
          "$scratch/last-room.toml" 2>"$scratch/err-$k" &
      else
        (trap '' XFSZ; ulimit -f 1; exec "$gen" --no-saved-settings --force --game "$scratch/game" \
          "$scratch/rooms-$k"/*.toml "$scratch/last-room.toml") 2>"$scratch/err-$k" &
      fi
    else
      "$gen" --no-saved-settings --force --game "$scratch/game" "$scratch/rooms-$k"/*.toml \
        2>"$scratch/err-$k" &
    fi
    pids[k]=$!
  done
  succeeded=()
  for k in $(seq 1 "$count"); do
    wait "${pids[k]}"
    status=$?
    if [ "$k" -eq "$failing" ]; then
      [ "$status" -eq 2 ] || fail "round $round: the failing run ended with $status: $(cat "$scratch/err-$k")"
    elif [ "$status" -eq 0 ]; then
      succeeded+=("$k")
    else
      fail "round $round: run $k ended with $status: $(cat "$scratch/err-$k")"
    fi
  done
  # The game is one successful run's whole set.
  whole=0
  for k in "${succeeded[@]}"; do
    if diff -r -x logic.200 "$scratch/game" "$scratch/ref-$k" >/dev/null; then
      whole=1
      break
    fi
  done
  [ "$whole" -eq 1 ] || fail "round $round: the game holds no one run's whole set"
  [ "$(cat "$scratch/game/logic.200")" = "old logic 200" ] || fail "round $round: logic.200 changed"
  if compgen -G "$scratch/game/.quillet-*" >/dev/null || compgen -G "$scratch/game/src/.quillet-*" >/dev/null; then
    fail "round $round: temporary files were left"
  fi
  [ "$failures" -eq 0 ] || break
done

exit $((failures > 0))
