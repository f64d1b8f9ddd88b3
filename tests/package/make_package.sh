#!/usr/bin/env bash
# Makes the Debian package of a build into a folder of its own: make_package.sh BUILD_DIR OUT_DIR.
set -u
build_dir=$1
out_dir=$2
rm -rf "$out_dir"
mkdir -p "$out_dir"
if ! cpack --config "$build_dir/CPackConfig.cmake" -B "$out_dir" >"$out_dir/cpack.log" 2>&1; then
  cat "$out_dir/cpack.log"
  echo "FAIL: cpack could not make the package"
  exit 1
fi
rm -rf "$out_dir/_CPack_Packages"
ls "$out_dir"/quillet_*.deb >/dev/null 2>&1 || { echo "FAIL: cpack made no quillet_*.deb"; exit 1; }
