#!/usr/bin/env bash
# Every window of the program under a real window manager (openbox), opened the way a user opens
# it: each stands centred over its owner by the frames the window manager gave them both (the
# main window over the screen), and a picture of each, frame and all, is written for a person to
# look at.
#
# dialog_placement_test.sh QUILLET_BINARY PICTURE_FOLDER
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

# opened CAPTION OWNER NAME: waits for the window, checks that it is centred over OWNER (the
# screen when OWNER is empty), writes its picture and sets window to its id.
opened() {
  local ox oy ow oh
  window=$(wait_for_window "$1") || exit 1
  wait_for_frame "$window"
  if [ -z "$2" ]; then
    ox=0 oy=0 ow=$screen_w oh=$screen_h
  else
    frame_of "$2"
    ox=$fx oy=$fy ow=$fw oh=$fh
  fi
  frame_of "$window"
  local expected_x=$((ox + ow / 2 - fw / 2)) expected_y=$((oy + oh / 2 - fh / 2))
  if [ "$fx,$fy" != "$expected_x,$expected_y" ]; then
    fail "\"$1\" stands at $fx,$fy, not centred over its owner at $expected_x,$expected_y"
  fi
  picture "$window" "openbox-$3"
}

# closed CAPTION: waits until the window with that caption is gone.
closed() {
  local deadline=$((SECONDS + x_session_wait_seconds))
  while window_shown "$1"; do
    [ $SECONDS -lt $deadline ] || x_session_fail "\"$1\" did not close"
    sleep 0.05
  done
}

start_quillet "$quillet"
notice=$(wait_for_window Settings) || exit 1
wait_for_frame "$notice"
picture "$notice" openbox-settings-notice
press "$notice" Return
opened "Quillet 2.0" "" main-window && main=$window

press "$main" F1
sleep 0.5
press "$main" Down Return
opened "About the Quillet" "$main" about-box && about=$window
press "$about" Escape && closed "About the Quillet"

press "$main" alt+a
opened "Add Ego Position Control" "$main" ego-position && ego=$window
press "$ego" Escape && closed "Add Ego Position Control"

press "$main" alt+y
opened "Entry and Looking Controls" "$main" entry-and-looking && entry=$window
press "$entry" Escape && closed "Entry and Looking Controls"

press "$main" alt+f
sleep 0.5
press "$main" alt+m
opened "First Room Controls" "$main" first-room-controls && first=$window
press "$first" Escape && closed "First Room Controls"

press "$main" alt+v
opened "Edge Code Advanced Controls" "$main" edge-code-advanced && edges=$window
press "$edges" Escape && closed "Edge Code Advanced Controls"

press "$main" alt+o
opened "Quillet Options" "$main" options-sheet && sheet=$window
press "$sheet" ctrl+Tab
sleep 0.3
picture "$sheet" openbox-options-sheet-source-code
press "$sheet" alt+a
opened "Define Name Editor" "$sheet" define-name-editor && editor=$window
press "$editor" Tab Down alt+e
opened "Edit Define Name" "$editor" edit-define-name && rename=$window
press "$rename" Escape && closed "Edit Define Name"
press "$editor" Escape && closed "Define Name Editor"
press "$sheet" ctrl+Tab ctrl+Tab
sleep 0.3
picture "$sheet" openbox-options-sheet-quotes
press "$sheet" Escape && closed "Quillet Options"

press "$main" alt+c && type_text "$main" 'a \"b'
press "$main" Return
opened "Escaped Quotes Detected" "$main" escaped-quotes-detected && escaped=$window
press "$escaped" Escape && closed "Escaped Quotes Detected"

press "$main" Escape
wait_for_exit
[ "$quillet_status" -eq 2 ] || { quillet_log; fail "Esc ended the run with $quillet_status, not 2"; }
[ $failures -eq 0 ]
