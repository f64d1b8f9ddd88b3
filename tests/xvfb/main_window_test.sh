#!/usr/bin/env bash
# The window program under a real X server, as a user meets it: a first run shows the "Settings"
# notice before the main window, Esc ends the run with exit code 2 and saves every setting; the
# next run finds them, shows no notice, and its Exit button ends it the same way.
#
# main_window_test.sh QUILLET_BINARY
set -u
quillet=$1
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session

# The saved values of the settings group: the eighteen options, then the look word group, the
# last game folder and the define name list's location.
option_names=(
  AllowEmptyCodeBlocks GenerateBasicComments GenerateCompiledCode GenerateHeader GenerateSource
  GenerateTODOComments GenerateVerboseComments GenerateWarningComments UseDefineNames
  WriteToClipboard WriteToFile CurlyBraceStyle EscapedQuoteReponse HeaderCommentStyle
  IndenterCount OneLineCommentStyle TabsOrSpaces UnescapedQuoteResponse
)
number_names=("${option_names[@]}" LookWordGroup)
text_names=(LastGamePath DefineNameList)

# The value of one key in the [Version2.0] group of the settings file; fails when it is absent.
saved_value() {
  awk -v key="$1" '
    /^\[/ { inGroup = ($0 == "[Version2.0]"); next }
    inGroup && index($0, key "=") == 1 { print substr($0, length(key) + 2); found = 1; exit }
    END { exit !found }' "$settings_file"
}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# First run: no settings yet.
start_quillet "$quillet"
notice=$(wait_for_window Settings) || exit 1
if window_shown "Quillet 2.0"; then
  fail "the main window was shown before the \"Settings\" notice was answered"
fi
press "$notice" Return
main=$(wait_for_window "Quillet 2.0") || exit 1
if window_shown Settings; then
  fail "a second \"Settings\" notice was shown"
fi
press "$main" Escape
wait_for_exit
[ "$quillet_status" -eq 2 ] || { quillet_log; fail "Esc ended the first run with $quillet_status, not 2"; }

[ -f "$settings_file" ] || x_session_fail "Esc saved no settings file"
for name in "${number_names[@]}"; do
  if ! value=$(saved_value "$name"); then
    fail "$name was not saved"
  elif ! [[ $value =~ ^-?[0-9]+$ ]]; then
    fail "$name was saved as \"$value\", not a number"
  fi
done
for name in "${text_names[@]}"; do
  saved_value "$name" >/dev/null || fail "$name was not saved"
done
# The define name list is saved in the folder that was current at Exit, and the settings say so.
list_file="$PWD/___deflist.dat"
if [ "$(saved_value DefineNameList)" != "$list_file" ]; then
  fail "DefineNameList is \"$(saved_value DefineNameList)\", not the list file in the working folder"
fi
if [ "$(head -c 26 "$list_file" 2>/dev/null)" != "QUILLET DefineNameList 2.0" ]; then
  fail "the define name list file was not written"
fi
if [ $failures -gt 0 ]; then
  cat "$settings_file" >&2
  exit 1
fi

# Second run: the saved settings load, so the main window comes without a notice.
start_quillet "$quillet"
main=$(wait_for_window "Quillet 2.0") || exit 1
if window_shown Settings; then
  fail "the second run showed the \"Settings\" notice although every setting was saved"
  notice=$(wait_for_window Settings) && press "$notice" Return
fi
press "$main" alt+x
wait_for_exit
[ "$quillet_status" -eq 2 ] || { quillet_log; fail "Exit ended the second run with $quillet_status, not 2"; }

exit $((failures > 0))
