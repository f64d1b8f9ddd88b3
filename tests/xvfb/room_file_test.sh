#!/usr/bin/env bash
# The window program started on a room file under a real X server: `quillet ROOM.toml` shows the
# room with the file's name in the caption once the first run's notice is answered; a change and
# Esc ask "Save changes to ROOM?", and Yes (Enter) saves the room and ends the run with exit
# code 2.
#
# room_file_test.sh QUILLET_BINARY FOREST_PATH_ROOM_FILE
set -u
quillet=$1
room_source=$2
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

room="$PWD/forest path.toml"
cp "$room_source" "$room"
start_quillet "$quillet" "$room"
notice=$(wait_for_window Settings) || exit 1
press "$notice" Return
main=$(wait_for_window "Quillet 2.0 - forest path.toml") || exit 1

# The horizon's mnemonic selects its text, which the new value replaces.
press "$main" alt+h
type_text "$main" 50
press "$main" Escape
question=$(wait_for_window "Quillet 2.0") || exit 1
press "$question" Return
wait_for_exit
[ "$quillet_status" -eq 2 ] || { quillet_log; fail "the run ended with $quillet_status, not 2"; }
grep -q '^HorizonY = 50$' "$room" || { cat "$room" >&2; fail "Yes did not save the changed horizon"; }
grep -q '^LogicNumber = 5$' "$room" || fail "the saved room lost its logic number"

exit $((failures > 0))
