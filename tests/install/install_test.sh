#!/usr/bin/env bash
# `cmake --install` into a scratch prefix puts every file of a desktop install in its place.
set -u
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! cmake --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"; rm -f "$prefix.log"; echo "FAIL: cmake --install failed"; exit 1
fi
rm -f "$prefix.log"
failures=0
expect() {
  if [ ! -e "$prefix/$1" ]; then
    echo "FAIL: $1 was not installed"; failures=$((failures + 1))
  fi
}
expect bin/quillet
expect bin/quillet-gen
expect share/applications/com.hollowfensoftware.Quillet.desktop
expect share/mime/packages/quillet-room.xml
expect share/man/man1/quillet.1
expect share/man/man1/quillet-gen.1
expect share/doc/quillet/README.md
expect share/doc/quillet/examples/forest-path.room.toml
# The window's Read Me finds the README from the program's own folder.
grep -qaF '../share/doc/quillet/README.md' "$prefix/bin/quillet" ||
  { echo "FAIL: quillet does not look for the README where it is installed"; failures=$((failures + 1)); }
for size in 16 32 48 64 128 256; do
  expect "share/icons/hicolor/${size}x${size}/apps/quillet.png"
done
[ -x "$prefix/bin/quillet-gen" ] && "$prefix/bin/quillet-gen" --help >/dev/null ||
  { echo "FAIL: the installed quillet-gen does not run"; failures=$((failures + 1)); }
grep -q '^Exec=quillet %f$' "$prefix/share/applications/com.hollowfensoftware.Quillet.desktop" ||
  { echo "FAIL: the desktop entry does not start quillet with the file it is given"; failures=$((failures + 1)); }
if ! grep -q '^MimeType=application/x-quillet-room;$' "$prefix/share/applications/com.hollowfensoftware.Quillet.desktop" ||
  ! grep -q 'glob pattern="\*\.room\.toml"' "$prefix/share/mime/packages/quillet-room.xml"; then
  echo "FAIL: room files are not registered by their own name pattern"; failures=$((failures + 1))
fi
exit $((failures > 0))
