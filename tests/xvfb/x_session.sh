# shellcheck shell=bash
# Sourced by the tests of the real window: a private X server and a private user for one test.
#
# start_x_session makes a scratch folder with the user's own folders (HOME, XDG_CONFIG_HOME,
# XDG_RUNTIME_DIR with mode 0700, and a working folder, because the define name list is saved in
# the folder that is current when the window closes), starts Xvfb on a display number the server
# picks itself (so tests running side by side never race for one), with a cookie only this test
# knows, and on exit ends the program under test and the server and removes the folder. Every
# wait has a deadline: a window that never comes fails the test instead of hanging it.
#
# The server keeps its screen in a file of the folder (screen_file, an XWD image), so a test sees
# the pixels the screen shows. Reading them back from the server (xwd, GetImage) is no proof: this
# server answers black for the areas of some windows that the screen shows drawn.

# How long any wait below gives the thing it waits for. It only bounds a hang: every wait ends as
# soon as what it waits for is seen, and a loaded machine (two cores running every suite at once,
# the sanitizer build starting Qt several times slower) must not turn a slow start into a failure.
# The tests' ctest timeout leaves room for more than one such wait.
x_session_wait_seconds=60

x_session_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

x_session_cleanup() {
  if [ -n "${quillet_pid:-}" ] && kill -0 "$quillet_pid" 2>/dev/null; then
    kill "$quillet_pid" 2>/dev/null
    wait "$quillet_pid" 2>/dev/null
  fi
  if [ -n "${wm_pid:-}" ] && kill -0 "$wm_pid" 2>/dev/null; then
    kill "$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null
  fi
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  if [ -n "${x_session_dir:-}" ]; then
    rm -rf "$x_session_dir"
  fi
}

start_x_session() {
  local tool
  for tool in Xvfb xauth xdotool; do
    command -v "$tool" >/dev/null || x_session_fail "$tool is not installed (scripts/install-deps installs it)"
  done
  trap x_session_cleanup EXIT
  trap 'exit 1' HUP INT TERM

  x_session_dir=$(mktemp -d)
  mkdir -p "$x_session_dir/home" "$x_session_dir/config" "$x_session_dir/runtime" \
    "$x_session_dir/work"
  chmod 0700 "$x_session_dir/runtime"

  # The server takes every cookie in its file whatever display it names; the client's entry
  # names the display once the server has said which one it is.
  local cookie display_file display deadline
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  export XAUTHORITY="$x_session_dir/Xauthority"
  : >"$XAUTHORITY"
  xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
  display_file="$x_session_dir/display"
  # -noreset: by default the server resets itself whenever its last client leaves, and a program
  # that connects during that reset is turned away ("could not connect to display"). The waits
  # below connect and leave many times while the program under test is still starting, so on a
  # busy machine its first connection could fall into a reset.
  Xvfb -displayfd 3 -noreset -auth "$XAUTHORITY" -nolisten tcp -screen 0 1024x768x24 \
    -fbdir "$x_session_dir" \
    3>"$display_file" >"$x_session_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  deadline=$((SECONDS + x_session_wait_seconds))
  until grep -q '^[0-9][0-9]*$' "$display_file" 2>/dev/null; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      cat "$x_session_dir/xvfb.log" >&2
      x_session_fail "Xvfb did not start"
    fi
    [ $SECONDS -lt $deadline ] || x_session_fail "Xvfb did not report its display in time"
    sleep 0.05
  done
  display=":$(cat "$display_file")"
  xauth -q -f "$XAUTHORITY" add "$display" MIT-MAGIC-COOKIE-1 "$cookie"

  export DISPLAY="$display"
  export HOME="$x_session_dir/home"
  export XDG_CONFIG_HOME="$x_session_dir/config"
  export XDG_RUNTIME_DIR="$x_session_dir/runtime"
  export XDG_CACHE_HOME="$x_session_dir/home/.cache"
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  # The private user has no session bus. Saying so keeps Qt from looking for one, which would
  # start a bus daemon that outlives the test where dbus-launch is installed, and otherwise leaves
  # libdbus's half-read answer behind for the leak checker.
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  settings_file="$XDG_CONFIG_HOME/HollowfenSoftware/QUILLET.conf"
  screen_file="$x_session_dir/Xvfb_screen0"
  cd "$x_session_dir/work" || x_session_fail "no working folder"
}

# start_window_manager: runs openbox on the session's display, with its built-in settings (the
# private HOME has none), and waits until it manages windows.
start_window_manager() {
  command -v openbox >/dev/null || x_session_fail "openbox is not installed (scripts/install-deps installs it)"
  openbox --sm-disable >"$x_session_dir/openbox.log" 2>&1 &
  wm_pid=$!
  local deadline=$((SECONDS + x_session_wait_seconds))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$wm_pid" 2>/dev/null; then
      cat "$x_session_dir/openbox.log" >&2
      x_session_fail "openbox did not start"
    fi
    [ $SECONDS -lt $deadline ] || x_session_fail "openbox did not start in time"
    sleep 0.05
  done
}

# start_quillet BINARY [ARGUMENT...]: starts the window program in the background; its output goes
# to a log that a failure prints.
start_quillet() {
  # libxkbcommon-x11 copies the keymap's atom names with strndup from counted buffers that have no
  # terminating zero; that is correct, but strict string checks read on to a zero and call it an
  # overflow before the window opens. Only the X keyboard code needs the check relaxed.
  if [ -n "${ASAN_OPTIONS:-}" ]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0" "$@" >"$x_session_dir/quillet.log" 2>&1 &
  else
    "$@" >"$x_session_dir/quillet.log" 2>&1 &
  fi
  quillet_pid=$!
}

quillet_log() {
  cat "$x_session_dir/quillet.log" >&2
}

# wait_for_window CAPTION [SECONDS]: prints the id of the mapped window with exactly that caption.
wait_for_window() {
  local deadline=$((SECONDS + ${2:-$x_session_wait_seconds})) found
  while :; do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    if ! kill -0 "$quillet_pid" 2>/dev/null; then
      quillet_log
      x_session_fail "quillet ended before the window \"$1\" was shown"
    fi
    if [ $SECONDS -ge $deadline ]; then
      quillet_log
      x_session_fail "the window \"$1\" was not shown in time"
    fi
    sleep 0.05
  done
}

# window_shown CAPTION: whether a window with exactly that caption is mapped now.
window_shown() {
  [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]
}

# press WINDOW KEY...: gives WINDOW the keyboard focus and types the keys there, as a user does.
press() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" key --delay 20 "$@"
}

# type_text WINDOW TEXT: types TEXT into the control with the focus in WINDOW.
type_text() {
  xdotool windowfocus --sync "$1" type --delay 20 "$2"
}

# wait_for_exit: waits for the program to end and sets quillet_status to its exit code.
wait_for_exit() {
  local deadline=$((SECONDS + x_session_wait_seconds))
  while kill -0 "$quillet_pid" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
      quillet_log
      x_session_fail "quillet did not end in time"
    fi
    sleep 0.05
  done
  wait "$quillet_pid"
  quillet_status=$?
  quillet_pid=
}

# screen_area X Y WIDTH HEIGHT: writes to standard output, as a PNM image, that rectangle of what
# the screen shows now.
screen_area() {
  xwdtopnm "$screen_file" 2>/dev/null | pnmcut -left "$1" -top "$2" -width "$3" -height "$4" 2>/dev/null
}
