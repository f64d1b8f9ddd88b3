#!/usr/bin/env bash
# The Windows package: package_test.sh ZIP OBJDUMP ICON [INSTALLER]
#  - the zip holds the programs, README.txt (CR LF lines) and the example rooms README.txt names
#    in one folder, nothing else;
#  - each program imports only DLLs that every Windows has: nothing else needs to come with it;
#  - each carries the program icon's images, a version resource and its manifest (Common
#    Controls 6, DPI awareness);
#  - with an installer: under Wine it installs for the user without asking, registers the Apps
#    entry (icon, version, size) and the room file type, the installed quillet-gen.exe writes the
#    forest path room's golden bytes, and the uninstaller removes every file it put there, its
#    Apps entry and the file type, leaving the user's settings.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine_session.sh
source "$here/wine_session.sh"
zip=$1
objdump=$2
icon=$3
installer=${4:-}
golden=$here/../golden/forest-path
failures=0
scratch=$(mktemp -d)
trap 'wine_session_end; rm -rf "$scratch"' EXIT

[ -f "$zip" ] || {
  echo "FAIL: no package at $zip"
  exit 1
}
(cd "$scratch" && cmake -E tar xf "$zip") || fail "the zip cannot be unpacked"
folder=$(basename "$zip" .zip)
listing=$(cd "$scratch" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
examples=$(cd "$here/../.." && find examples -name '*.room.toml' | LC_ALL=C sort | sed "s|^|./$folder/|" | tr '\n' ' ')
expected="./$folder/README.txt $examples./$folder/quillet-gen.exe "
[ -z "$installer" ] || expected="./$folder/README.txt $examples./$folder/quillet-gen.exe ./$folder/quillet.exe "
[ "$listing" = "$expected" ] || fail "the zip holds '$listing', not '$expected'"
# Every example README.txt names is in the zip.
for named in $(grep -o 'examples\\[a-z-]*\.room\.toml' "$scratch/$folder/README.txt" | tr '\\' /); do
  [ -f "$scratch/$folder/$named" ] || fail "README.txt names $named, which the zip does not hold"
done
if grep -q $'[^\r]$' "$scratch/$folder/README.txt"; then
  fail "README.txt has lines without CR LF"
fi

# DLLs of Windows itself (and of Wine's, which has the same): no compiler runtime (libstdc++,
# libgcc, winpthread), nothing that would have to be shipped.
# Each name stands between spaces, which the match below looks for.
system_dlls=" ADVAPI32.dll COMCTL32.dll COMDLG32.dll GDI32.dll KERNEL32.dll msvcrt.dll ole32.dll "
system_dlls+=" OLEAUT32.dll SHELL32.dll SHLWAPI.dll USER32.dll UxTheme.dll "
# subsystem PROGRAM: the subsystem its header names ("Windows GUI", "Windows CUI").
subsystem() {
  "$objdump" -p "$1" | sed -n 's/^Subsystem.*(\(.*\))$/\1/p'
}
for program in "$scratch/$folder"/*.exe; do
  imports=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
  [ -n "$imports" ] || fail "$(basename "$program"): no import table read"
  for dll in $imports; do
    [[ "${system_dlls,,}" == *" ${dll,,} "* ]] ||
      fail "$(basename "$program") needs $dll, which Windows does not have"
  done
done
# hex FILE [SKIP COUNT]: the bytes as one line of hexadecimal digits.
hex() {
  od -An -v -tx1 ${2:+-j "$2"} ${3:+-N "$3"} "$1" | tr -d ' \n'
}
# le16 FILE OFFSET / le32 FILE OFFSET: a little-endian number in the file.
le16() { od -An -tu2 -j "$2" -N 2 --endian=little "$1" | tr -d ' '; }
le32() { od -An -tu4 -j "$2" -N 4 --endian=little "$1" | tr -d ' '; }
for program in "$scratch/$folder"/*.exe; do
  name=$(basename "$program")
  text=$(tr -d '\0' <"$program")  # the resources' UTF-16 texts read as plain ones
  for expected in "Microsoft.Windows.Common-Controls" 'version="6.0.0.0"' "<dpiAware" \
    "CompanyNameHollowfen Software" "ProductNameQuillet" "OriginalFilename$name"; do
    [[ "$text" == *"$expected"* ]] || fail "$name has no \"$expected\" in its resources"
  done
  # Every image of the icon file is an icon resource of the program, byte for byte.
  program_hex=$(hex "$program")
  images=$(le16 "$icon" 4)
  for ((image = 0; image < images; image++)); do
    entry=$((6 + 16 * image))
    image_hex=$(hex "$icon" "$(le32 "$icon" $((entry + 12)))" "$(le32 "$icon" $((entry + 8)))")
    [[ "$program_hex" == *"$image_hex"* ]] || fail "$name lacks image $image of the program icon"
  done
done
if [ -f "$scratch/$folder/quillet.exe" ]; then
  [ "$(subsystem "$scratch/$folder/quillet.exe")" = "Windows GUI" ] ||
    fail "quillet.exe is not a GUI program"
fi
[ "$(subsystem "$scratch/$folder/quillet-gen.exe")" = "Windows CUI" ] ||
  fail "quillet-gen.exe is not a console program"

if [ -n "$installer" ]; then
  wine_session_start "$QUILLET_WINE_TEMPLATE" || exit 1
  wine_run 120 "$installer" /S || fail "the installer failed"
  programs=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Quillet' -type d)
  if [ -z "$programs" ]; then
    fail "nothing installed in the user's programs folder"
  else
    for file in quillet.exe quillet-gen.exe README.txt uninstall.exe examples/forest-path.room.toml; do
      [ -f "$programs/$file" ] || fail "the installer did not put $file in place"
    done
    cmp "$programs/quillet-gen.exe" "$scratch/$folder/quillet-gen.exe" ||
      fail "the installed quillet-gen.exe is not the packaged one"
    mkdir "$scratch/game"
    wine_run 120 "$programs/quillet-gen.exe" --no-saved-settings --game "$scratch/game" \
      "$golden/room.toml" >/dev/null 2>&1 || fail "the installed quillet-gen.exe failed"
    cmp "$scratch/game/logic.005" "$golden/logic.005" || fail "installed: logic.005"
    cmp "$scratch/game/src/logic5.txt" "$golden/logic5.txt" || fail "installed: src/logic5.txt"
    # The Apps entry and the room file type: key | value (empty: the key's default) | what its
    # data must match (a bash pattern; ? stands for a \ of the path).
    uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillet'
    classes='HKCU\Software\Classes'
    registered=(
      "$uninstall_key|DisplayName|Quillet [0-9]*.[0-9]*.[0-9]*"
      "$uninstall_key|DisplayVersion|[0-9]*.[0-9]*.[0-9]*"
      "$uninstall_key|DisplayIcon|*?Programs?Quillet?quillet.exe,0"
      "$uninstall_key|EstimatedSize|0x[0-9a-f]*[1-9a-f]*"
      "$classes\Quillet.RoomFile||Quillet room file"
      "$classes\Quillet.RoomFile\DefaultIcon||*?Programs?Quillet?quillet.exe,0"
      "$classes\Quillet.RoomFile\shell\open\command||\"*?Programs?Quillet?quillet.exe\" \"%1\""
      "$classes\.toml\OpenWithProgids|Quillet.RoomFile|"
      "$classes\.toml||Quillet.RoomFile"
    )
    for entry in "${registered[@]}"; do
      IFS='|' read -r key value pattern <<<"$entry"
      if [ -n "$value" ]; then
        lines=$(wine_run 60 reg query "$key" /v "$value" 2>/dev/null | tr -d '\r')
      else
        lines=$(wine_run 60 reg query "$key" /ve 2>/dev/null | tr -d '\r')
      fi
      data=$(awk -v name="${value:-(Default)}" '$1 == name && $2 ~ /^REG_/ {
        sub(/^ *[^ ]+ +REG_[A-Z_]+ */, ""); print; exit }' <<<"$lines")
      # shellcheck disable=SC2053
      [[ "$lines" == *REG_* && "$data" == $pattern ]] ||
        fail "the installer did not register $key ${value:-(default)} as '$pattern': $lines"
    done
    wine_run 60 reg add 'HKCU\Software\HollowfenSoftware\QUILLET\Version2.0' /v IndenterCount \
      /t REG_DWORD /d 4 /f >/dev/null 2>&1 || fail "reg add"

    # _?= keeps the uninstaller in place, so that it ends before this goes on.
    windows_programs=$(wine_run 30 winepath -w "$programs" 2>/dev/null | tr -d '\r')
    wine_run 120 "$programs/uninstall.exe" /S "_?=$windows_programs" || fail "the uninstaller failed"
    # An uninstaller kept in place cannot remove itself, nor so its folder.
    rm -f "$programs/uninstall.exe"
    rmdir "$programs" 2>/dev/null || fail "the uninstaller left $(ls "$programs")"
    for key in "$uninstall_key" "$classes\Quillet.RoomFile" "$classes\Applications\quillet.exe" \
      "$classes\.toml"; do
      ! wine_run 60 reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left $key"
    done
    wine_run 60 reg query 'HKCU\Software\HollowfenSoftware\QUILLET\Version2.0' /v IndenterCount \
      >/dev/null 2>&1 || fail "the uninstaller removed the user's settings"
  fi
fi

exit $((failures > 0))
