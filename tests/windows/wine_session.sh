# shellcheck shell=bash
# Shared by every test that runs a Windows program under Wine (source it from bash):
#
#   wine_make_prefix DIR     make a fresh Wine prefix in DIR (a template: do not run tests in it)
#   wine_session_start TEMPLATE
#                            start a private session: a copy of TEMPLATE as WINEPREFIX, a private
#                            HOME and a private Xvfb (DISPLAY); ended by wine_session_end, which
#                            the caller's EXIT trap should run
#   wine_run SECONDS PROGRAM [ARGUMENT...]
#                            run a Windows program in the session and return its exit code
#                            (124 when it had to be stopped after SECONDS)
#   wine_session_end         stop the session's Wine server and Xvfb, remove its files
#   wine_test_start          for a test script: a session from $QUILLET_WINE_TEMPLATE, ended when
#                            the script exits, with an empty folder $scratch in it, and `fail
#                            TEXT` to tell a failure and count it in $failures
#
# Each session works only on what it made itself: its own prefix, server and display.

# The quiet, self-contained Wine every test wants: 64-bit, no debug channels, no Mono or Gecko
# installer, no menu entries written for the desktop.
wine_environment() {
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# Starts a private X server and sets DISPLAY. Xvfb picks a free display itself.
wine_xvfb_start() {
  local display_file
  display_file=$(mktemp)
  # -noreset: by default the server resets itself whenever its last client leaves, and a program
  # that connects during that reset is turned away; Wine's tools and the tests' xdotool calls come
  # and go while the program under test is still starting.
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  WINE_XVFB_PID=$!
  # Only bounds a hang: a loaded machine can be slow to start the server.
  local deadline=$((SECONDS + 60))
  while [ ! -s "$display_file" ]; do
    if ! kill -0 "$WINE_XVFB_PID" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
      echo "wine_session: Xvfb did not start" >&2
      rm -f "$display_file"
      return 1
    fi
    sleep 0.05
  done
  local display
  display=$(head -n 1 "$display_file")
  export DISPLAY=":$display"
  rm -f "$display_file"
}

wine_xvfb_stop() {
  if [ -n "${WINE_XVFB_PID:-}" ]; then
    kill "$WINE_XVFB_PID" 2>/dev/null || true
    wait "$WINE_XVFB_PID" 2>/dev/null || true
    WINE_XVFB_PID=
  fi
}

wine_make_prefix() {
  local dir=$1
  local home
  home=$(mktemp -d)
  rm -rf "$dir"
  mkdir -p "$(dirname "$dir")"
  (
    # The template's own session, ended with this subshell.
    wine_environment
    # shellcheck disable=SC2030
    export HOME=$home WINEPREFIX=$dir
    wine_xvfb_start || exit 1
    trap 'wine_xvfb_stop' EXIT
    if ! timeout 120 wineboot -i >/dev/null 2>&1; then
      echo "wine_session: wineboot could not make the prefix $dir" >&2
      exit 1
    fi
    # There is no window manager: without one Wine waits two seconds for it each time a window
    # hides. Its windows are left unmanaged instead (and take the keyboard focus from xdotool).
    if ! timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
      >/dev/null 2>&1; then
      echo "wine_session: could not set up Wine's X11 driver in $dir" >&2
      exit 1
    fi
    # Everything written once the server has finished with it.
    timeout 60 wineserver -w
    # wineboot links the user's shell folders (Desktop, Documents...) to the home it ran in, which
    # is removed below: they become folders of the prefix, so that the shell (the folder browser's
    # tree) finds them.
    local folder
    for folder in "$dir"/drive_c/users/*/*; do
      if [ -L "$folder" ]; then
        rm -f "$folder" && mkdir -p "$folder"
      fi
    done
    # Debian's Wine leaves the prefix's Fonts folder empty; with Wine's own fonts there, "MS Sans
    # Serif" and the other dialog fonts look as on Windows instead of falling back.
    if [ -d /usr/share/wine/fonts ]; then
      cp /usr/share/wine/fonts/* "$dir/drive_c/windows/Fonts/" 2>/dev/null || true
    fi
  )
  local status=$?
  rm -rf "$home"
  return $status
}

wine_session_start() {
  local template=$1
  if [ ! -d "$template/drive_c" ]; then
    echo "wine_session: no Wine prefix at $template (make it with wine_make_prefix)" >&2
    return 1
  fi
  WINE_SESSION_DIR=$(mktemp -d)
  # A real copy, never hard links: the server rewrites the registry files in place.
  cp -a "$template" "$WINE_SESSION_DIR/prefix"
  mkdir "$WINE_SESSION_DIR/home"
  wine_environment
  # shellcheck disable=SC2031
  export WINEPREFIX=$WINE_SESSION_DIR/prefix HOME=$WINE_SESSION_DIR/home
  wine_xvfb_start
}

wine_run() {
  local seconds=$1
  shift
  local status=0
  timeout "$seconds" wine "$@" || status=$?
  return $status
}

wine_session_end() {
  if [ -n "${WINE_SESSION_DIR:-}" ]; then
    WINEPREFIX=$WINE_SESSION_DIR/prefix timeout 30 wineserver -k 2>/dev/null || true
    WINEPREFIX=$WINE_SESSION_DIR/prefix timeout 30 wineserver -w 2>/dev/null || true
  fi
  wine_xvfb_stop
  if [ -n "${WINE_SESSION_DIR:-}" ]; then
    rm -rf "$WINE_SESSION_DIR"
    WINE_SESSION_DIR=
  fi
}

wine_test_start() {
  trap 'wine_session_end' EXIT
  wine_session_start "$QUILLET_WINE_TEMPLATE" || exit 1
  scratch=$WINE_SESSION_DIR/scratch
  mkdir "$scratch"
  failures=0
}

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
