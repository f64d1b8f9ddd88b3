# shellcheck shell=bash
# Shared by the tests that drive quillet.exe's window under Wine with keys (source it from bash
# after wine_session.sh): one private Wine session for the test, and the program under test ended
# with it.
#
#   window_test_start        checks the tools and starts the session; the EXIT trap ends both
#   fail TEXT / give_up TEXT a failure counted in $failures / one that ends the test
#   wait_for_window CAPTION  prints the id of the shown window with exactly that caption
#   window_shown CAPTION     whether such a window is shown
#   keys WINDOW KEY...       gives WINDOW the keyboard focus and presses the keys there
#   field WINDOW MNEMONIC TEXT
#                            moves to a field by its label's mnemonic (which selects its text) and
#                            types the text over it
#   wait_for_exit            waits for quillet_pid to end and sets quillet_status
#
# The test sets quillet_pid to the program it starts and log to the file its output goes to.

failures=0
quillet_pid=
log=/dev/null
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
give_up() {
  echo "FAIL: $*" >&2
  exit 1
}

window_test_cleanup() {
  if [ -n "$quillet_pid" ] && kill -0 "$quillet_pid" 2>/dev/null; then
    kill "$quillet_pid" 2>/dev/null
    wait "$quillet_pid" 2>/dev/null
  fi
  wine_session_end
}

window_test_start() {
  trap window_test_cleanup EXIT
  trap 'exit 1' HUP INT TERM
  [ -n "${QUILLET_WINE_TEMPLATE:-}" ] || give_up "QUILLET_WINE_TEMPLATE names no Wine prefix"
  command -v xdotool >/dev/null || give_up "xdotool is not installed (scripts/install-deps installs it)"
  wine_session_start "$QUILLET_WINE_TEMPLATE" || give_up "no Wine session"
}

wait_for_window() {
  local deadline=$((SECONDS + 30)) found
  while :; do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    kill -0 "$quillet_pid" 2>/dev/null || { cat "$log" >&2; give_up "quillet ended before \"$1\" was shown"; }
    [ $SECONDS -lt $deadline ] || { cat "$log" >&2; give_up "\"$1\" was not shown in time"; }
    sleep 0.05
  done
}
window_shown() {
  [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]
}
keys() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" key --delay 30 "$@"
}
field() {
  keys "$1" "alt+$2"
  xdotool type --delay 30 "$3"
}
wait_for_exit() {
  local deadline=$((SECONDS + 30))
  while kill -0 "$quillet_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || give_up "quillet did not end"
    sleep 0.05
  done
  wait "$quillet_pid"
  quillet_status=$?
  quillet_pid=
}
