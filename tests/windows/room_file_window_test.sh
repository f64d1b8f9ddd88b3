#!/usr/bin/env bash
# quillet.exe under Wine given a room file on its command line, as the file type's open command
# and a drop on its icon give it: the path, with spaces in it, is read with the system's own
# parser and the window opens with that room (its name in the caption). The system menu opens on
# F1 and on a right click, with our entries: Read Me shows README.txt from beside quillet.exe in
# the system's viewer, About opens the About box. Esc ends the run with 2.
#
# room_file_window_test.sh QUILLET_EXE ROOM_FILE   (QUILLET_WINE_TEMPLATE names the prefix)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine_session.sh
source "$here/wine_session.sh"
exe=$(realpath "$1")
room=$(realpath "$2")

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
give_up() {
  echo "FAIL: $*" >&2
  exit 1
}

quillet_pid=
cleanup() {
  if [ -n "$quillet_pid" ] && kill -0 "$quillet_pid" 2>/dev/null; then
    kill "$quillet_pid" 2>/dev/null
    wait "$quillet_pid" 2>/dev/null
  fi
  wine_session_end
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

[ -n "${QUILLET_WINE_TEMPLATE:-}" ] || give_up "QUILLET_WINE_TEMPLATE names no Wine prefix"
command -v xdotool >/dev/null || give_up "xdotool is not installed (scripts/install-deps installs it)"
wine_session_start "$QUILLET_WINE_TEMPLATE" || give_up "no Wine session"

# The program as the zip lays it out, with its README.txt beside it, and a room in a folder of
# the user's whose names have spaces.
program="$WINE_SESSION_DIR/Quillet program"
rooms="$WINE_SESSION_DIR/my rooms"
mkdir -p "$program" "$rooms"
cp "$exe" "$program/quillet.exe"
printf 'Quillet 2.0 for Windows\r\n' >"$program/README.txt"
cp "$room" "$rooms/forest path.room.toml"
room_dos=$(timeout 60 wine winepath -w "$rooms/forest path.room.toml" 2>/dev/null | tr -d '\r')
[ -n "$room_dos" ] || give_up "winepath gave no Windows path for the room"
cd "$WINE_SESSION_DIR" || give_up "no session folder"

log="$WINE_SESSION_DIR/quillet.log"
wine "$program/quillet.exe" "$room_dos" >"$log" 2>&1 &
quillet_pid=$!

# wait_for_window PATTERN: prints the id of a shown window whose caption matches the pattern.
wait_for_window() {
  local deadline=$((SECONDS + 30)) found
  while :; do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    kill -0 "$quillet_pid" 2>/dev/null || { cat "$log" >&2; give_up "quillet ended before \"$1\" was shown"; }
    [ $SECONDS -lt $deadline ] || { cat "$log" >&2; give_up "\"$1\" was not shown in time"; }
    sleep 0.05
  done
}
keys() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" key --delay 30 "$@"
}

notice=$(wait_for_window "^Settings\$")  # a fresh prefix: nothing saved yet
keys "$notice" Return
main=$(wait_for_window "^Quillet 2.0 - forest path.room.toml\$")
xdotool search --onlyvisible --name "cannot be read" >/dev/null 2>&1 &&
  fail "the room file was not opened"

# F1: the system menu; its "Rea&d Me" shows README.txt in Wine's viewer for text files.
keys "$main" F1
sleep 0.5
xdotool key --delay 30 d
wait_for_window "README" >/dev/null

# A right click in the window: the same menu; "&About the Quillet" opens the About box.
main=$(wait_for_window "^Quillet 2.0 - forest path.room.toml\$")
xdotool windowfocus --sync "$main" mousemove --window "$main" 300 20 click 3
sleep 0.5
xdotool key --delay 30 a
about=$(wait_for_window "^About the Quillet\$")
keys "$about" Return

keys "$main" Escape
deadline=$((SECONDS + 30))
while kill -0 "$quillet_pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || give_up "Esc did not end quillet"
  sleep 0.05
done
wait "$quillet_pid"
status=$?
quillet_pid=
[ "$status" -eq 2 ] || { cat "$log" >&2; fail "Esc ended quillet with $status, not 2"; }
[ $failures -eq 0 ] || exit 1
echo "PASS: quillet.exe opened the room file of its command line, and its menu keys work"
