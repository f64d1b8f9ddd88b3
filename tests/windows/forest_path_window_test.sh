#!/usr/bin/env bash
# The real quillet.exe under Wine, driven with keys as a user drives it (Wine's controls are not X
# windows: mnemonics, Tab, Return and Esc reach them through their dialog): a first run in a fresh
# prefix shows the "Settings" notice before the main window; the forest path room typed into the
# window and its dialogs and generated into a game folder on the desktop, whose src folder
# Generate offers to create, gives both expected files byte for byte; Esc ends the run with exit
# code 2 and leaves the 21 settings in the registry with their types, and the define name list in
# the current folder; a second run loads them all without the notice and ends with Exit.
#
# forest_path_window_test.sh QUILLET_EXE FOREST_PATH_GOLDEN_DIR   (QUILLET_WINE_TEMPLATE names the
# prefix)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine_session.sh
source "$here/wine_session.sh"
exe=$(realpath "$1")
golden=$(realpath "$2")

# shellcheck source=tests/windows/window_driving.sh
source "$here/window_driving.sh"
window_test_start

# The game folder on the desktop, the folder browser's root (without its src folder, which
# Generate creates).
user_folder=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 ! -name Public | head -n 1)
[ -d "$user_folder/Desktop" ] || give_up "the prefix has no desktop folder"
mkdir -p "$user_folder/Desktop/forestgame"
game="$user_folder/Desktop/forestgame"
game_dos="C:\\users\\$(basename "$user_folder")\\Desktop\\forestgame\\"

# The define name list is saved in the folder that is current when the window closes.
work="$WINE_SESSION_DIR/work"
mkdir -p "$work"
cd "$work" || give_up "no working folder"
work_dos=$(timeout 60 wine winepath -w "$work" 2>/dev/null | tr -d '\r')

log="$WINE_SESSION_DIR/quillet.log"
wine "$exe" >"$log" 2>&1 &
quillet_pid=$!

notice=$(wait_for_window Settings)
window_shown "Quillet 2.0" && fail "the main window was shown before the \"Settings\" notice"
keys "$notice" Return
main=$(wait_for_window "Quillet 2.0")
window_shown Settings && fail "a second \"Settings\" notice was shown"

field "$main" n 5
keys "$main" alt+u  # the picture gets its own number
field "$main" p 7
field "$main" h 40
field "$main" c "Forest path"
field "$main" l 4
field "$main" r 6

keys "$main" alt+s
browser=$(wait_for_window "Browse for Folder")
# From OK back to the folder tree, where typing a name selects that folder.
keys "$browser" shift+Tab
xdotool type --delay 30 forestgame
keys "$browser" Return

keys "$main" alt+y
entry=$(wait_for_window "Entry and Looking Controls")
field "$entry" e "You are on a forest path."
field "$entry" l "Tall trees line the path."
field "$entry" w 20
keys "$entry" Return

keys "$main" alt+a
position=$(wait_for_window "Add Ego Position Control")
field "$position" c 4
field "$position" x 10
field "$position" y 120
keys "$position" Return

keys "$main" alt+a
position=$(wait_for_window "Add Ego Position Control")
keys "$position" alt+g  # coming from any other room
field "$position" x 80
field "$position" y 100
keys "$position" Return

keys "$main" alt+g
question=$(wait_for_window "Create Folder")
keys "$question" Return  # Yes: create the src folder

source_file="$game/src/logic5.txt"
compiled_file="$game/logic.005"
deadline=$((SECONDS + 20))
until [ -f "$source_file" ] && [ -f "$compiled_file" ]; do
  [ $SECONDS -lt $deadline ] || { cat "$log" >&2; give_up "Generate wrote no files"; }
  sleep 0.1
done
cmp "$golden/logic5.txt" "$source_file" || fail "logic5.txt differs from the expected file"
cmp "$golden/logic.005" "$compiled_file" || fail "logic.005 differs from the expected file"

keys "$main" Escape
wait_for_exit
[ "$quillet_status" -eq 2 ] || { cat "$log" >&2; fail "Esc ended quillet with $quillet_status, not 2"; }

# The saved settings: "    Name    TYPE    data" lines of the key, as reg prints them.
key='HKCU\Software\HollowfenSoftware\QUILLET\Version2.0'
values=$(timeout 60 wine reg query "$key" 2>/dev/null | tr -d '\r' | grep '^    ')
declare -A saved_type saved_data
while IFS= read -r line; do
  line=${line#    }
  name=${line%%    *}
  rest=${line#*    }
  saved_type[$name]=${rest%%    *}
  saved_data[$name]=${rest#*    }
  [ "${saved_type[$name]}" = "$rest" ] && saved_data[$name]=
done <<<"$values"

numbers=(
  AllowEmptyCodeBlocks GenerateBasicComments GenerateCompiledCode GenerateHeader GenerateSource
  GenerateTODOComments GenerateVerboseComments GenerateWarningComments UseDefineNames
  WriteToClipboard WriteToFile CurlyBraceStyle EscapedQuoteReponse HeaderCommentStyle
  IndenterCount OneLineCommentStyle TabsOrSpaces UnescapedQuoteResponse LookWordGroup
)
texts=(LastGamePath DefineNameList)
[ "${#saved_type[@]}" -eq 21 ] || fail "the key holds ${#saved_type[@]} values, not 21"
for name in "${numbers[@]}"; do
  [ "${saved_type[$name]:-}" = REG_DWORD ] || fail "$name is \"${saved_type[$name]:-missing}\", not REG_DWORD"
done
for name in "${texts[@]}"; do
  [ "${saved_type[$name]:-}" = REG_SZ ] || fail "$name is \"${saved_type[$name]:-missing}\", not REG_SZ"
done
[ "${saved_data[LookWordGroup]:-}" = 0x14 ] || fail "LookWordGroup is \"${saved_data[LookWordGroup]:-}\", not 0x14"
[ "${saved_data[LastGamePath]:-}" = "$game_dos" ] ||
  fail "LastGamePath is \"${saved_data[LastGamePath]:-}\", not \"$game_dos\""
[ "${saved_data[DefineNameList]:-}" = "$work_dos\\___deflist.dat" ] ||
  fail "DefineNameList is \"${saved_data[DefineNameList]:-}\", not the list file in the current folder"
[ "$(head -c 26 "$work/___deflist.dat" 2>/dev/null)" = "QUILLET DefineNameList 2.0" ] ||
  fail "the define name list was not written into the current folder"

if [ $failures -gt 0 ]; then
  echo "$values" >&2
  exit 1
fi

# A second run finds every setting, so the main window comes without the notice; its Exit button
# ends it the same way.
wine "$exe" >"$log" 2>&1 &
quillet_pid=$!
main=$(wait_for_window "Quillet 2.0")
window_shown Settings && fail "the second run showed the \"Settings\" notice"
keys "$main" alt+x
wait_for_exit
[ "$quillet_status" -eq 2 ] || fail "Exit ended the second run with $quillet_status, not 2"
[ $failures -eq 0 ] || exit 1
echo "PASS: the forest path room through quillet.exe under Wine"
