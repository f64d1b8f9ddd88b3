#!/usr/bin/env bash
# scripts/install-deps and scripts/run as a new user meets them. install-deps runs with a PATH of
# its own, on which dpkg-query says nothing is installed and id, sudo and apt-get are stubs, so
# nothing is installed; scripts/run runs from a scratch copy of scripts/ whose build step is a
# stub and whose window program is a stub that ends with a chosen status.
set -u
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# stub FILE LINE...: a shell script of the given lines.
stub() {
  local file=$1
  shift
  printf '#!/bin/sh\n' >"$file"
  printf '%s\n' "$@" >>"$file"
  chmod +x "$file"
}

# make_bin DIR USER_ID SUDO: the real tools the scripts use, and stubs: dpkg-query finds no
# package, id -u prints USER_ID, apt-get records its arguments in DIR/calls, and sudo is
# absent (none), refuses (refuses) or runs its command (works).
make_bin() {
  local bin=$1 user_id=$2 sudo=$3
  mkdir -p "$bin"
  for tool in bash env grep cat dirname cmp cp; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
  done
  stub "$bin/dpkg-query" "echo dpkg-query >>'$bin/calls'" "exit 1"
  stub "$bin/id" "echo $user_id"
  stub "$bin/apt-get" "echo \"apt-get \$*\" >>'$bin/calls'"
  case $sudo in
    refuses) stub "$bin/sudo" "echo 'sudo: a password is required' >&2" "exit 1" ;;
    works) stub "$bin/sudo" 'exec "$@"' ;;
  esac
}

programs_packages="g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins qt6-wayland"
programs_packages+=" libgl-dev fonts-liberation2 libtomlplusplus-dev libcli11-dev"
programs_packages+=" desktop-file-utils shared-mime-info xdg-utils"

# install-deps: mode | user id | sudo | exit status | text its output must hold | text it must
# not hold | what apt-get must have been asked ("-" for nothing)
cases=(
  "--programs|1000|none|1|this system has no sudo|clang|-"
  "--programs|1000|none|1|apt-get update && apt-get install --no-install-recommends $programs_packages||-"
  "|1000|none|1|libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb|installing ca-cert|-"
  "|1000|none|1|clang libclang-rt-14-dev scummvm nodejs npm||-"
  "--package|1000|none|1|$programs_packages dpkg-dev file|lintian|-"
  "--programs|1000|refuses|1|the Debian packages could not be installed||-"
  "--programs|1000|refuses|1|apt-get update && apt-get install --no-install-recommends $programs_packages||-"
  "--programs|0|none|0|installing $programs_packages|Run this as root|apt-get install -y --no-install-recommends $programs_packages"
  "--programs|1000|works|0|installing $programs_packages|Run this as root|apt-get install -y --no-install-recommends $programs_packages"
)
number=0
for case_line in "${cases[@]}"; do
  IFS='|' read -r mode user_id sudo status holds lacks asked <<<"$case_line"
  number=$((number + 1))
  bin="$scratch/bin$number"
  make_bin "$bin" "$user_id" "$sudo"
  args=()
  [ -n "$mode" ] && args=("$mode")
  output=$(PATH="$bin" "$bin/bash" "$source_dir/scripts/install-deps" "${args[@]}" 2>&1)
  got=$?
  name="install-deps ${mode:-(all)} as user $user_id, sudo $sudo"
  [ "$got" -eq "$status" ] || fail "$name: status $got, not $status:"$'\n'"$output"
  [[ "$output" == *"$holds"* ]] || fail "$name: the output lacks '$holds':"$'\n'"$output"
  if [ -n "$lacks" ] && [[ "$output" == *"$lacks"* ]]; then
    fail "$name: the output holds '$lacks':"$'\n'"$output"
  fi
  calls=$(grep '^apt-get' "$bin/calls" 2>/dev/null)
  if [ "$asked" = "-" ]; then
    [ -z "$calls" ] || fail "$name: apt-get was run: $calls"
  elif [[ "$calls" != *"$asked"* ]]; then
    fail "$name: apt-get was not asked '$asked' (it was asked: $calls)"
  fi
done

# scripts/run without a desktop session says so before it installs or builds anything.
bin="$scratch/bin-no-display"
make_bin "$bin" 1000 none
output=$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$bin" "$bin/bash" "$source_dir/scripts/run" 2>&1)
got=$?
[ "$got" -eq 1 ] || fail "run without a display: status $got, not 1"
for text in "needs a desktop session" "neither DISPLAY nor WAYLAND_DISPLAY" "quillet-gen"; do
  [[ "$output" == *"$text"* ]] || fail "run without a display: no '$text' in:"$'\n'"$output"
done
[ ! -e "$bin/calls" ] || fail "run without a display looked for packages: $(cat "$bin/calls")"

# scripts/run reports the window's normal exit (status 2) as success and any other end as
# what it is. It builds in the checkout, but the window runs in the caller's folder with the
# caller's arguments, so that a room file named relative to that folder opens.
tree="$scratch/tree"
caller="$scratch/the user's rooms"
mkdir -p "$tree/scripts" "$tree/build/release/src/quillet" "$caller"
cp "$source_dir/scripts/run" "$tree/scripts/run"
stub "$tree/scripts/build" "pwd >'$tree/built-in'"
# window exit status | scripts/run's exit status | text its output must hold
run_cases=(
  "2|0|"
  "0|0|"
  "1|1|quillet ended with status 1"
  "3|3|names no desktop it can reach"
)
for case_line in "${run_cases[@]}"; do
  IFS='|' read -r window_status status holds <<<"$case_line"
  stub "$tree/build/release/src/quillet/quillet" "echo \"\$*\" >'$tree/arguments'" \
    "pwd >'$tree/ran-in'" "exit $window_status"
  output=$(cd "$caller" && DISPLAY=:99 "$tree/scripts/run" "logic 5.room.toml" -platform xcb 2>&1)
  got=$?
  name="run, window ending with $window_status"
  [ "$got" -eq "$status" ] || fail "$name: status $got, not $status:"$'\n'"$output"
  [[ "$output" == *"$holds"* ]] || fail "$name: the output lacks '$holds':"$'\n'"$output"
  [ "$(cat "$tree/arguments")" = "logic 5.room.toml -platform xcb" ] ||
    fail "$name: the window got the arguments '$(cat "$tree/arguments")'"
  [ "$(cat "$tree/ran-in")" = "$caller" ] ||
    fail "$name: the window ran in '$(cat "$tree/ran-in")', not in the caller's folder"
  [ "$(cat "$tree/built-in")" = "$(cd "$tree" && pwd)" ] ||
    fail "$name: the build ran in '$(cat "$tree/built-in")', not in the checkout"
done

exit $((failures > 0))
