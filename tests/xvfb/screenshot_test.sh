#!/usr/bin/env bash
# A picture of the main window as the X server shows it, with a forest path room typed in the way
# a user types it: after the first run's "Settings" notice, logic 5 drawing picture 7, horizon 40,
# the title "Forest path", the left and right edges leading to rooms 4 and 6, and ego entering
# from room 4 at (10, 120). The picture is the window's own pixels, read back from the server;
# then Save Room As shows that the window holds exactly the room that was typed.
#
# screenshot_test.sh QUILLET_BINARY OUTPUT_PNG TYPED_ROOM_FILE
set -u
quillet=$1
output=$2
typed_room=$3
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
for tool in xwd xwdtopnm pnmtopng ppmhist; do
  command -v "$tool" >/dev/null || x_session_fail "$tool is not installed (scripts/install-deps installs it)"
done
start_x_session

start_quillet "$quillet"
notice=$(wait_for_window Settings) || exit 1
press "$notice" Return
main=$(wait_for_window "Quillet 2.0") || exit 1

# A label's mnemonic moves the focus to its field; Ctrl+A selects what the field holds. A button's
# mnemonic clicks it only after a short animation, so the check box that enables the picture
# number is reached with Tab and clicked with Space, which takes effect before the next key.
press "$main" alt+n ctrl+a && type_text "$main" 5
press "$main" Tab space
press "$main" alt+p ctrl+a && type_text "$main" 7
press "$main" alt+h ctrl+a && type_text "$main" 40
press "$main" alt+c && type_text "$main" "Forest path"
press "$main" alt+l && type_text "$main" 4
press "$main" alt+r && type_text "$main" 6
press "$main" alt+a
ego=$(wait_for_window "Add Ego Position Control") || exit 1
press "$ego" alt+c && type_text "$ego" 4
press "$ego" alt+x && type_text "$ego" 10
press "$ego" alt+y && type_text "$ego" 120
press "$ego" Return
deadline=$((SECONDS + x_session_wait_seconds))
while window_shown "Add Ego Position Control"; do
  [ $SECONDS -lt $deadline ] || x_session_fail "the ego position dialog did not close"
  sleep 0.05
done
press "$main" alt+c End
# Let the window draw what the last keys changed before its pixels are read.
sleep 0.3

mkdir -p "$(dirname "$output")"
eval "$(xdotool getwindowgeometry --shell "$main")"
picture="$x_session_dir/main-window"
xwd -silent -id "$main" >"$picture.xwd" || x_session_fail "xwd could not read the window"
xwdtopnm "$picture.xwd" >"$picture.ppm" 2>/dev/null || x_session_fail "xwdtopnm could not read the picture"
pnmtopng "$picture.ppm" >"$output.part" 2>/dev/null || x_session_fail "pnmtopng could not write the picture"
mv "$output.part" "$output"

# What the window holds is what was typed: Save Room As writes the room as the fields hold it,
# and the file must be the room described above, byte for byte.
room="$x_session_dir/typed.toml"
press "$main" ctrl+shift+s
chooser=$(wait_for_window "Save Room As") || exit 1
type_text "$chooser" "$room"
press "$chooser" Return
deadline=$((SECONDS + x_session_wait_seconds))
until [ -s "$room" ] && ! window_shown "Save Room As"; do
  [ $SECONDS -lt $deadline ] || x_session_fail "Save Room As wrote no room file"
  sleep 0.05
done
cmp -s "$room" "$typed_room" || { diff "$typed_room" "$room" >&2; x_session_fail "the window holds another room than was typed"; }

press "$main" Escape
wait_for_exit
[ "$quillet_status" -eq 2 ] || { quillet_log; x_session_fail "Esc ended the run with $quillet_status, not 2"; }

# The picture is a PNG of the window's size with something drawn in it: a window that drew
# nothing, or drew no text, has only a colour or two.
size=$(od -An -tu1 -j16 -N8 "$output" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }')
[ "$(head -c 8 "$output" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || x_session_fail "$output is not a PNG"
[ "$size" = "${WIDTH}x${HEIGHT}" ] || x_session_fail "the picture is $size, the window ${WIDTH}x${HEIGHT}"
colours=$(ppmhist -noheader "$picture.ppm" | wc -l)
[ "$colours" -ge 8 ] || x_session_fail "the picture has only $colours colours"
echo "wrote $output ($size, $colours colours)"
