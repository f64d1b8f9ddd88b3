#!/usr/bin/env bash
# quillet-gen.exe under Wine: quillet_gen_test.sh QUILLET-GEN.EXE GOLDEN-DIR
#  - the forest path room gives the golden bytes of both files, as on Linux;
#  - the options and the define name list saved in the registry key shape what it writes, unless
#    --no-saved-settings.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine_session.sh
source "$here/wine_session.sh"
gen=$1
golden=$2
wine_test_start

room=$golden/forest-path/room.toml
settings_key='HKCU\Software\HollowfenSoftware\QUILLET\Version2.0'

# generate NAME [ARGUMENT...]: the room into the game folder scratch/NAME, which must succeed.
generate() {
  local name=$1
  shift
  mkdir -p "$scratch/$name"
  if ! wine_run 120 "$gen" "$@" --game "$scratch/$name" "$room" >"$scratch/$name.out" 2>&1; then
    fail "quillet-gen.exe $* --game $name did not succeed:"
    cat "$scratch/$name.out"
  fi
}

# The first run: no key at all, and the defaults.
generate first-run
cmp "$scratch/first-run/logic.005" "$golden/forest-path/logic.005" || fail "first run: logic.005"
cmp "$scratch/first-run/src/logic5.txt" "$golden/forest-path/logic5.txt" ||
  fail "first run: src/logic5.txt"

# Options saved by the window: no compiled code, and the source indented by 4 instead of 2.
wine_run 60 reg add "$settings_key" /v GenerateCompiledCode /t REG_DWORD /d 0 /f >/dev/null 2>&1 ||
  fail "reg add GenerateCompiledCode"
wine_run 60 reg add "$settings_key" /v IndenterCount /t REG_DWORD /d 4 /f >/dev/null 2>&1 ||
  fail "reg add IndenterCount"

generate saved
[ ! -e "$scratch/saved/logic.005" ] || fail "saved GenerateCompiledCode=0: logic.005 was written"
if [ -e "$scratch/saved/src/logic5.txt" ]; then
  grep -q $'^    if' "$scratch/saved/src/logic5.txt" || fail "saved IndenterCount=4: not indented by 4"
  ! cmp -s "$scratch/saved/src/logic5.txt" "$golden/forest-path/logic5.txt" ||
    fail "saved IndenterCount=4: the source is the default one"
else
  fail "saved settings: no src/logic5.txt"
fi

# The define name list the settings name, in a folder named in Windows-1252 letters: its names
# are used (prev_room_no is called came_from there).
mkdir "$scratch/Café"
sed 's/^prev_room_no\r$/came_from\r/' "$golden/definenames/default_deflist.dat" \
  >"$scratch/Café/___deflist.dat"
list_path=$(wine_run 30 winepath -w "$scratch/Café/___deflist.dat" 2>/dev/null | tr -d '\r')
wine_run 60 reg add "$settings_key" /v DefineNameList /t REG_SZ /d "$list_path" /f >/dev/null 2>&1 ||
  fail "reg add DefineNameList"
generate names
if ! grep -q 'came_from == 4' "$scratch/names/src/logic5.txt" ||
  grep -q 'prev_room_no' "$scratch/names/src/logic5.txt"; then
  fail "the saved define name list in Café was not used"
fi

# --no-saved-settings: the defaults again, whatever the key holds.
generate defaults --no-saved-settings
cmp "$scratch/defaults/logic.005" "$golden/forest-path/logic.005" ||
  fail "--no-saved-settings: logic.005"
cmp "$scratch/defaults/src/logic5.txt" "$golden/forest-path/logic5.txt" ||
  fail "--no-saved-settings: src/logic5.txt"

exit $((failures > 0))
