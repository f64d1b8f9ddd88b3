#!/usr/bin/env bash
# The package on a fresh Debian 12, as a user meets it: `apt install ./quillet_*.deb` in a
# debootstrap minbase root brings its dependencies, quillet-gen runs, `man quillet-gen` finds the
# manual page, xdg-mime names our type for a room file, and `apt remove --purge quillet` leaves
# no file of the package behind and no trace of the type in the MIME database.
#   fresh_debian_test.sh PACKAGE_DIR WORK_DIR
# The minbase root, with the tools a desktop has that the checks use (man-db, xdg-utils and
# what it reads the MIME database with), is made once and kept as a tar file in the user's cache
# folder, beside the packages apt downloaded, so a run after the first is about a minute.
# Skipped (77) without root or debootstrap; QUILLET_DEBIAN_MIRROR names another mirror.
set -u
package_dir=$1
work_dir=$2
if [ "$(id -u)" -ne 0 ] || ! command -v debootstrap >/dev/null || ! command -v unshare >/dev/null
then
  echo "SKIP: a debootstrap root needs root rights, debootstrap and unshare"
  exit 77
fi
deb=$(ls "$package_dir"/quillet_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FAIL: there is no package in $package_dir"; exit 1; }

mirror=${QUILLET_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quillet
base="$cache/debian12-minbase.tar"
archives="$cache/debian12-archives"
desktop_tools="man-db xdg-utils libfile-mimeinfo-perl shared-mime-info"
mkdir -p "$cache" "$archives" "$work_dir"
root=$(mktemp -d "$work_dir/root.XXXXXX")
# Nothing is ever mounted into the root outside the private mount namespace of in_root, so
# removing it removes only its own files.
trap 'rm -rf "$root"' EXIT

# in_root COMMAND...: runs in the root with its own /proc, in private mount and process
# namespaces, so nothing it mounts or starts outlives it.
in_root() {
  unshare --mount --pid --fork --mount-proc="$root/proc" chroot "$root" /usr/bin/env -i \
    PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    "$@"
}

# The apt settings this machine reaches its mirror with (a proxy, or an archive snapshot whose
# Release files are past their validity), apt keeping what it downloads (for the next run's
# cache), dpkg not flushing every file (the root is thrown away), and no daemon started by a
# package's scripts.
prepare_root() {
  apt-config dump | grep '^Acquire::' >"$root/etc/apt/apt.conf.d/50host-acquire" || true
  echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/50keep"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/50unsafe-io"
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod +x "$root/usr/sbin/policy-rc.d"
}

apt_quiet() {
  local log="$root/apt.log"
  if ! in_root "$@" >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: '$*' failed in the fresh root"
    exit 1
  fi
}

# The base root, made under a lock so that two builds' runs make it once.
exec 9>"$cache/debian12-minbase.lock"
flock 9
if [ ! -f "$base" ]; then
  echo "Making the Debian 12 minbase root (once; kept in $base)"
  if ! debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work_dir/debootstrap.log" 2>&1
  then
    tail -20 "$work_dir/debootstrap.log"
    echo "FAIL: debootstrap could not make a Debian 12 root from $mirror"
    exit 1
  fi
  prepare_root
  apt_quiet apt-get update
  # shellcheck disable=SC2086
  apt_quiet apt-get install -y --no-install-recommends $desktop_tools
  in_root apt-get clean
  rm -f "$root/apt.log"
  tar -C "$root" -cf "$base.part" . && mv "$base.part" "$base"
  rm -rf "$root" && mkdir "$root"
fi
flock -u 9
tar -C "$root" -xf "$base"
prepare_root

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Install as the README says, with the packages apt fetched on an earlier run at hand.
cp "$archives"/*.deb "$root/var/cache/apt/archives/" 2>/dev/null
cp "$deb" "$root/tmp/"
apt_quiet apt-get update
apt_quiet apt install -y "./tmp/$(basename "$deb")"
cp "$root"/var/cache/apt/archives/*.deb "$archives/" 2>/dev/null
rm -f "$archives"/quillet_*.deb

version=$(in_root quillet-gen --version 2>&1) || fail "quillet-gen --version failed: $version"
[[ "$version" == *"$(dpkg-deb -f "$deb" Version | cut -d- -f1)"* ]] ||
  fail "quillet-gen --version says '$version'"
echo "quillet-gen --version: $version"
manual=$(in_root man -P cat quillet-gen 2>&1) || fail "man quillet-gen failed: $manual"
[[ "$manual" == *"quillet-gen - write rooms' starting AGI logic"* ]] ||
  fail "man quillet-gen shows no manual page:"$'\n'"$manual"
printf 'LogicNumber = 5\n' >"$root/tmp/x.room.toml"
type=$(in_root sh -c 'cd /tmp && xdg-mime query filetype x.room.toml' 2>&1)
[ "$type" = application/x-quillet-room ] || fail "xdg-mime gives '$type' for x.room.toml"
echo "xdg-mime query filetype x.room.toml: $type"

# The purge: dpkg's own list of the package's files, then nothing of it left but the folders
# other packages share.
in_root dpkg-query -L quillet >"$root/quillet.list"
echo "dpkg lists $(wc -l <"$root/quillet.list") paths of quillet"
apt_quiet apt remove --purge -y quillet
while read -r path; do
  if [ -e "$root$path" ] && [ ! -d "$root$path" ]; then
    fail "$path is left after the purge"
  fi
done <"$root/quillet.list"
[ ! -e "$root/usr/share/doc/quillet" ] || fail "/usr/share/doc/quillet is left after the purge"
if in_root dpkg-query -W -f='${Status}' quillet 2>/dev/null | grep -q .; then
  status=$(in_root dpkg-query -W -f='${Status}' quillet)
  [ "$status" = "unknown ok not-installed" ] || fail "dpkg still knows quillet: $status"
fi
if leftover=$(grep -rl 'x-quillet-room' "$root/usr/share/mime" 2>/dev/null); then
  fail "the MIME database still names our type:"$'\n'"$leftover"
fi
type=$(in_root sh -c 'cd /tmp && xdg-mime query filetype x.room.toml' 2>&1)
[ "$type" != application/x-quillet-room ] || fail "xdg-mime still gives our type after the purge"
echo "after the purge, xdg-mime query filetype x.room.toml: $type"
exit $((failures > 0))
