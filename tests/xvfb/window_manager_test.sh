#!/usr/bin/env bash
# The window program under a real window manager (openbox), which frames every window after the
# program placed it: once the frame is known the main window stands centred on the screen and a
# dialog centred over the main window, both by their frames; the main window is an ordinary window
# (a task bar lists it) with its icon and cannot be maximised; minimising a dialog leaves it and
# the main window on the screen; the quote question is wide enough for its caption. A picture of
# each window, frame and all, is written for a person to look at.
#
# window_manager_test.sh QUILLET_BINARY PICTURE_FOLDER
set -u
quillet=$1
pictures=$2
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
# shellcheck source=framed_windows.sh
. "$(dirname "$0")/framed_windows.sh"
start_x_session
start_window_manager
mkdir -p "$pictures"

read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')

start_quillet "$quillet"
notice=$(wait_for_window Settings) || exit 1
press "$notice" Return
main=$(wait_for_window "Quillet 2.0") || exit 1
wait_for_frame "$main"
frame_of "$main"
main_x=$fx main_y=$fy main_w=$fw main_h=$fh
expected_x=$((screen_w / 2 - main_w / 2)) expected_y=$((screen_h / 2 - main_h / 2))
if [ "$main_x,$main_y" != "$expected_x,$expected_y" ]; then
  fail "the main window's frame stands at $main_x,$main_y, not centred at $expected_x,$expected_y"
fi
type=$(xprop -id "$main" _NET_WM_WINDOW_TYPE)
case $type in
  *_NET_WM_WINDOW_TYPE_DIALOG*) fail "the main window is a dialog, which task bars leave out: $type" ;;
esac
xprop -id "$main" WM_TRANSIENT_FOR | grep -q 'not found' ||
  fail "the main window is transient for another window, which task bars leave out"
xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the main window has no icon"
# A fixed size: no maximize among the actions. (openbox's default title layout, NLIMC, still draws
# a disabled maximize button between the iconify button and the caption, to keep the buttons in
# their places; it goes with the iconify button, which the main window keeps.)
actions=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)
case $actions in *MAXIMIZE*) fail "the main window can be maximised: $actions" ;; esac
case $actions in *MINIMIZE*) ;; *) fail "the main window cannot be minimised: $actions" ;; esac
picture "$main" openbox-main-window

press "$main" alt+y
entry=$(wait_for_window "Entry and Looking Controls") || exit 1
wait_for_frame "$entry"
frame_of "$entry"
expected_x=$((main_x + main_w / 2 - fw / 2)) expected_y=$((main_y + main_h / 2 - fh / 2))
if [ "$fx,$fy" != "$expected_x,$expected_y" ]; then
  fail "the entry dialog's frame stands at $fx,$fy, not centred over the main window at $expected_x,$expected_y"
fi
picture "$entry" openbox-entry-and-looking

xdotool windowminimize "$entry"
sleep 1
viewable "$entry" || fail "a minimised dialog disappeared"
viewable "$main" || fail "minimising a dialog took the main window away"

entry_x=$fx entry_y=$fy entry_w=$fw entry_h=$fh
type_text "$entry" 'say "hello"'
press "$entry" Return
question=$(wait_for_window "Unescaped quotes detected") || exit 1
wait_for_frame "$question"
frame_of "$question"
# The template is 281 pixels wide in the dialog font, too narrow for the caption beside the
# title bar's icon and buttons.
[ "$fw" -gt 290 ] || fail "the quote question is $fw pixels wide, too narrow for its caption"
expected_x=$((entry_x + entry_w / 2 - fw / 2)) expected_y=$((entry_y + entry_h / 2 - fh / 2))
if [ "$fx,$fy" != "$expected_x,$expected_y" ]; then
  fail "the quote question stands at $fx,$fy, not centred over its owner at $expected_x,$expected_y"
fi
picture "$question" openbox-unescaped-quotes-detected

press "$question" Escape
press "$entry" Escape
press "$main" Escape
wait_for_exit
[ "$quillet_status" -eq 2 ] || { quillet_log; fail "Esc ended the run with $quillet_status, not 2"; }
[ $failures -eq 0 ]
