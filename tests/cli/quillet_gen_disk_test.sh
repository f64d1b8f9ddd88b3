#!/usr/bin/env bash
# quillet-gen against a real file system: a full disk, a read-only one, and a run killed in the
# middle of a whole game. Every destination must stay whole (its old bytes or its new ones), and
# the next run must clean up what the killed one left.
# Usage: quillet_gen_disk_test.sh QUILLET-GEN
set -u
gen=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 256 rooms, each with a title that tells which run wrote it.
make_rooms() {
  local folder=$1 title=$2
  mkdir -p "$folder"
  for n in $(seq 0 255); do
    printf 'LogicNumber = %d\nLogicTitle = "%s %d"\n[EntryLookControls]\nEntryMessage = "Room %d."\n' \
      "$n" "$title" "$n" "$n" >"$folder/room$n.toml"
  done
}
make_rooms "$scratch/old-rooms" "Old"
make_rooms "$scratch/new-rooms" "New"
mkdir -p "$scratch/old" "$scratch/new"
"$gen" --no-saved-settings --game "$scratch/old" "$scratch"/old-rooms/*.toml || fail "old reference run"
"$gen" --no-saved-settings --game "$scratch/new" "$scratch"/new-rooms/*.toml || fail "new reference run"

# Every output of the game folder is byte for byte its old or its new version, and nothing else
# is there but what the listed leftovers allow.
check_whole() {
  local game=$1 what=$2
  for n in $(seq 0 255); do
    for file in "$(printf 'logic.%03d' "$n")" "src/logic$n.txt"; do
      if ! cmp -s "$game/$file" "$scratch/old/$file" && ! cmp -s "$game/$file" "$scratch/new/$file"; then
        fail "$what: $file is neither the old nor the new file"
      fi
    done
  done
}

# A run killed at different moments: while writing the temporary files, while flushing them, while
# renaming them.
for delay in first 0.05 0.1 0.2 0.3; do
  game="$scratch/game-$delay"
  cp -r "$scratch/old" "$game"
  "$gen" --no-saved-settings --force --game "$game" "$scratch"/new-rooms/*.toml &
  pid=$!
  if [ "$delay" = first ]; then
    for _ in $(seq 100000); do
      compgen -G "$game/.quillet-*" >/dev/null && break
    done
  else
    sleep "$delay"
  fi
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ "$delay" = first ] && ! compgen -G "$game/.quillet-*" >/dev/null &&
    ! compgen -G "$game/src/.quillet-*" >/dev/null; then
    fail "the run killed at its first temporary file left none: the kill came too late to test"
  fi
  check_whole "$game" "killed after $delay"
  "$gen" --no-saved-settings --force --game "$game" "$scratch"/new-rooms/*.toml ||
    fail "the run after the one killed after $delay"
  if compgen -G "$game/.quillet-*" >/dev/null || compgen -G "$game/src/.quillet-*" >/dev/null; then
    fail "the run after the one killed after $delay left temporary files"
  fi
  diff -r "$game" "$scratch/new" >/dev/null || fail "the run after the one killed after $delay did not write the new game"
done

# A small file system of our own, full and then read-only, where the system allows mounting one.
if unshare -m true 2>/dev/null; then
  cp "$scratch/new-rooms/room5.toml" "$scratch/room5.toml"
  cat >"$scratch/full.sh" <<SCRIPT
set -u
mount --make-rprivate / 2>/dev/null
mkdir -p "$scratch/disk"
mount -t tmpfs -o size=256k tmpfs "$scratch/disk" || exit 77
mkdir "$scratch/disk/game" "$scratch/disk/game/src"
cp "$scratch/old/logic.005" "$scratch/disk/game/"
dd if=/dev/zero of="$scratch/disk/filler" bs=4k 2>/dev/null
"$gen" --no-saved-settings --force --game "$scratch/disk/game" "$scratch/room5.toml" 2>"$scratch/full.err"
echo "full \$?" >"$scratch/full.status"
cmp -s "$scratch/disk/game/logic.005" "$scratch/old/logic.005" && echo kept >>"$scratch/full.status"
ls -A "$scratch/disk/game" "$scratch/disk/game/src" >"$scratch/full.entries"
rm "$scratch/disk/filler"
mount -o remount,ro "$scratch/disk"
"$gen" --no-saved-settings --force --game "$scratch/disk/game" "$scratch/room5.toml" 2>"$scratch/ro.err"
echo "ro \$?" >>"$scratch/full.status"
umount "$scratch/disk"
SCRIPT
  unshare -m bash "$scratch/full.sh"
  if [ $? -ne 77 ] && [ -f "$scratch/full.status" ]; then
    grep -qx "full 2" "$scratch/full.status" || fail "a full disk: $(cat "$scratch/full.status")"
    grep -qx "kept" "$scratch/full.status" || fail "a full disk: logic.005 was not kept"
    grep -q "No space left on device; nothing was written" "$scratch/full.err" ||
      fail "a full disk: $(cat "$scratch/full.err")"
    [ "$(grep -c . "$scratch/full.entries")" -eq 4 ] ||
      fail "a full disk left files behind: $(cat "$scratch/full.entries")"
    grep -qx "ro 2" "$scratch/full.status" || fail "a read-only disk: $(cat "$scratch/full.status")"
    grep -q "Read-only file system; nothing was written" "$scratch/ro.err" ||
      fail "a read-only disk: $(cat "$scratch/ro.err")"
  else
    echo "note: no tmpfs could be mounted here; the full and read-only disk cases were skipped"
  fi
fi

exit $((failures > 0))
