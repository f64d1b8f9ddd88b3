#!/usr/bin/env bash
# quillet.exe under Wine given a room file on its command line, as the file type's open command
# and a drop on its icon give it: the path, with spaces in it, is read with the system's own
# parser and the window opens with that room (its name in the caption). The system menu opens on
# F1 and on a right click, with our entries: Read Me shows README.txt from beside quillet.exe in
# the system's viewer, Open Room its file chooser. Esc ends the run with 2.
#
# room_file_window_test.sh QUILLET_EXE ROOM_FILE   (QUILLET_WINE_TEMPLATE names the prefix)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine_session.sh
source "$here/wine_session.sh"
exe=$(realpath "$1")
room=$(realpath "$2")

# shellcheck source=tests/windows/window_driving.sh
source "$here/window_driving.sh"
window_test_start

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

notice=$(wait_for_window Settings)  # a fresh prefix: nothing saved yet
keys "$notice" Return
main=$(wait_for_window "Quillet 2.0 - forest path.room.toml")
xdotool search --onlyvisible --name "cannot be read" >/dev/null 2>&1 &&
  fail "the room file was not opened"

# F1: the system menu; its "Rea&d Me" shows README.txt in Wine's viewer for text files.
keys "$main" F1
sleep 0.5
xdotool key --delay 30 d
readme=$(wait_for_window "README.txt - Notepad")
keys "$readme" alt+F4  # Notepad stands over the main window

# A right click in the window, beside its controls: the same menu; "&Open Room..." opens the file
# chooser.
main=$(wait_for_window "Quillet 2.0 - forest path.room.toml")
xdotool windowfocus --sync "$main" mousemove --window "$main" 4 4 click 3
sleep 0.5
xdotool key --delay 30 o
chooser=$(wait_for_window "Open Room")
keys "$chooser" Escape

keys "$main" Escape
wait_for_exit
[ "$quillet_status" -eq 2 ] || { cat "$log" >&2; fail "Esc ended quillet with $quillet_status, not 2"; }
[ $failures -eq 0 ] || exit 1
echo "PASS: quillet.exe opened the room file of its command line, and its menu keys work"
