#!/usr/bin/env bash
# The rename dialog, four modal windows deep (main window, options sheet, define name editor,
# rename), as the screen shows it: it is drawn with its texts, the box it raises for a bad name is
# drawn over it, and once both are gone the editor below is drawn again. No window's controls
# become X windows of their own when a dialog opens over it: each window is drawn through its
# top-level window alone.
#
# rename_dialog_test.sh QUILLET_BINARY
set -u
quillet=$1
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
for tool in xwininfo xwdtopnm pnmcut ppmhist; do
  command -v "$tool" >/dev/null || x_session_fail "$tool is not installed (scripts/install-deps installs it)"
done
start_x_session

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# drawn WINDOW WHAT: the window's area on the screen holds a drawn dialog: its most common colour
# is the light face of the dialog (not the black of an undrawn window), and dark text and light
# fields make many colours.
drawn() {
  local x y w h colours common
  sleep 0.3
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
  w=$(xwininfo -id "$1" | awk '/Width:/ { print $2 }')
  h=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
  screen_area "$x" "$y" "$w" "$h" >"$x_session_dir/area.ppm" || { fail "no picture of $2"; return; }
  colours=$(ppmhist -noheader "$x_session_dir/area.ppm" | wc -l)
  common=$(ppmhist -noheader "$x_session_dir/area.ppm" | awk 'NR == 1 { print $1 + $2 + $3 }')
  [ "$common" -ge 600 ] || fail "$2 is not drawn: its commonest colour has brightness $common of 765"
  [ "$colours" -ge 8 ] || fail "$2 shows only $colours colours, no texts"
}

# own_windows WINDOW WHAT: the window has no X windows inside it.
own_windows() {
  local children
  children=$(xwininfo -children -id "$1" | awk '/ child(ren)?[.:]$/ { print $1 }')
  [ "${children:-0}" -eq 0 ] || fail "$2 has $children X windows of its controls inside it"
}

closed() {
  local deadline=$((SECONDS + x_session_wait_seconds))
  while window_shown "$1"; do
    [ $SECONDS -lt $deadline ] || x_session_fail "\"$1\" did not close"
    sleep 0.05
  done
}

start_quillet "$quillet"
notice=$(wait_for_window Settings) || exit 1
press "$notice" Return
main=$(wait_for_window "Quillet 2.0") || exit 1

press "$main" alt+o
sheet=$(wait_for_window "Quillet Options") || exit 1
press "$sheet" ctrl+Tab
sleep 0.3
press "$sheet" alt+a
editor=$(wait_for_window "Define Name Editor") || exit 1
drawn "$editor" "the define name editor"
press "$editor" Tab Down alt+e
rename=$(wait_for_window "Edit Define Name") || exit 1
drawn "$rename" "the rename dialog"
own_windows "$main" "the main window"
own_windows "$sheet" "the options sheet"
own_windows "$editor" "the define name editor"

press "$rename" ctrl+a && type_text "$rename" "9 lives"
press "$rename" Return
error=$(wait_for_window "Define name error") || exit 1
drawn "$error" "the box about the bad name"
press "$error" Return && closed "Define name error"
drawn "$rename" "the rename dialog after the box"
press "$rename" Escape && closed "Edit Define Name"
drawn "$editor" "the define name editor after the rename dialog"

press "$editor" Escape && closed "Define Name Editor"
press "$sheet" Escape && closed "Quillet Options"
press "$main" Escape
wait_for_exit
[ "$quillet_status" -eq 2 ] || { quillet_log; fail "Esc ended the run with $quillet_status, not 2"; }
[ $failures -eq 0 ]
