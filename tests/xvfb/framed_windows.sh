# shellcheck shell=bash
# Sourced by the tests under a window manager, after x_session.sh: reading the frames the window
# manager gave the program's windows, and taking their pictures.
for tool in xprop xwininfo xwdtopnm pnmcut pnmtopng; do
  command -v "$tool" >/dev/null || x_session_fail "$tool is not installed (scripts/install-deps installs it)"
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# frame_of WINDOW: sets fx fy fw fh to the window's frame, its client area grown by the frame
# extents the window manager reports (left, right, top, bottom).
frame_of() {
  local x y w h extents left right top bottom
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
  w=$(xwininfo -id "$1" | awk '/Width:/ { print $2 }')
  h=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"$extents"
  [ -n "$bottom" ] || { fail "the window manager gave $1 no frame"; left=0 right=0 top=0 bottom=0; }
  fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
}

# wait_for_frame WINDOW: the window manager frames a window shortly after it is mapped.
wait_for_frame() {
  local deadline=$((SECONDS + x_session_wait_seconds))
  until xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; do
    [ $SECONDS -lt $deadline ] || x_session_fail "window $1 was never framed"
    sleep 0.05
  done
  # The program places the window again once it has seen the frame.
  sleep 0.5
}

# picture WINDOW NAME: the window with its frame, as the screen shows it, cut from the screen.
picture() {
  frame_of "$1"
  # A window shown a moment ago may not have drawn itself yet.
  sleep 0.3
  screen_area "$fx" "$fy" "$fw" "$fh" | pnmtopng >"$pictures/$2.png" 2>/dev/null ||
    fail "no picture of $2"
}

viewable() {
  xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

