#!/usr/bin/env bash
# The Debian package that package.Make made: lintian finds no error and no warning, the desktop
# entry and the AppStream metainfo it holds validate, and its name, version, dependencies and
# files are what an install needs. package_checks_test.sh PACKAGE_DIR VERSION
set -u
package_dir=$1
version=$2
deb="$package_dir/quillet_${version}-1_amd64.deb"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
[ -f "$deb" ] || { echo "FAIL: there is no $deb"; ls "$package_dir"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Overrides, where there are any, travel inside the package (with a comment each on why).
if ! output=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1); then
  fail "lintian:"$'\n'"$output"
fi

dpkg-deb -x "$deb" "$scratch/root"
contents=$(cd "$scratch/root" && find . -type f -o -type l | sed 's|^\./|/|' | sort)
appstream_id=com.hollowfensoftware.Quillet
expected=(
  /usr/bin/quillet
  /usr/bin/quillet-gen
  /usr/share/man/man1/quillet.1.gz
  /usr/share/man/man1/quillet-gen.1.gz
  "/usr/share/applications/$appstream_id.desktop"
  "/usr/share/metainfo/$appstream_id.metainfo.xml"
  /usr/share/mime/packages/quillet-room.xml
  /usr/share/icons/hicolor/48x48/apps/quillet.png
  /usr/share/icons/hicolor/256x256/apps/quillet.png
  /usr/share/doc/quillet/copyright
  /usr/share/doc/quillet/changelog.Debian.gz
  # the window's Read Me opens the README where the program finds it, beside the example rooms
  /usr/share/doc/quillet/README.md
  /usr/share/doc/quillet/examples/forest-path.room.toml
)
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

desktop="$scratch/root/usr/share/applications/$appstream_id.desktop"
metainfo="$scratch/root/usr/share/metainfo/$appstream_id.metainfo.xml"
if [ -f "$desktop" ] && ! output=$(desktop-file-validate "$desktop" 2>&1); then
  fail "desktop-file-validate:"$'\n'"$output"
fi
if [ -f "$metainfo" ]; then
  output=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) ||
    fail "appstreamcli validate:"$'\n'"$output"
  # The software centre starts the component through the desktop entry of the same id, and shows
  # the release this package is.
  grep -qF "<launchable type=\"desktop-id\">$appstream_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $appstream_id.desktop"
  grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
fi
grep -qF "License: LicenseRef-proprietary" "$scratch/root/usr/share/doc/quillet/copyright" ||
  fail "the copyright file does not name the licence"
zcat "$scratch/root/usr/share/doc/quillet/changelog.Debian.gz" | head -1 |
  grep -qxF "quillet (${version}-1) unstable; urgency=medium" ||
  fail "the changelog's latest entry is not ${version}-1"

# Name and version from the build; dependencies computed from the programs' libraries, beside the
# Qt platform plugin the window cannot open without.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillet ] || fail "the package is called '$(field Package)'"
[ "$(field Version)" = "${version}-1" ] || fail "the package's version is '$(field Version)'"
depends=$(field Depends)
for dependency in libc6 libstdc++6 libqt6widgets6 qt6-qpa-plugins; do
  [[ ", $depends," == *", $dependency "* || ", $depends," == *", $dependency,"* ]] ||
    fail "the package does not depend on $dependency (Depends: $depends)"
done
exit $((failures > 0))
