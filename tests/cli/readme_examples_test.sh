#!/usr/bin/env bash
# The README's quillet-gen examples run as written: from a checkout whose build/release holds
# quillet-gen where scripts/build puts it, every line of the block under "Rooms from files" runs
# in one shell, in order, in a home folder of its own, and writes what the README says. The
# complete room file the README shows is examples/forest-path.room.toml, byte for byte.
#
# readme_examples_test.sh SOURCE_DIR QUILLET_GEN BUILD_DIR
set -u
source_dir=$1
gen=$2
build_dir=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
readme="$source_dir/README.md"

# The program's place in a build, which the README's PATH line names under build/release.
built_as=${gen#"$build_dir"/}
[ "$built_as" = src/quillet-gen/quillet-gen ] ||
  fail "quillet-gen is built as $built_as, not where the README's examples look for it"

# The indented lines of the first block after the heading.
examples=$(awk '
  /^## Rooms from files: quillet-gen/ { section = 1; next }
  section && /^    / { block = 1; print substr($0, 5); next }
  section && block && !/^    / { exit }
' "$readme")
[ "$(printf '%s\n' "$examples" | grep -c quillet-gen)" -ge 4 ] ||
  fail "the README's quillet-gen examples were not found:"$'\n'"$examples"

checkout="$scratch/checkout"
mkdir -p "$checkout/build/release/src/quillet-gen" "$scratch/home"
ln -s "$gen" "$checkout/build/release/src/quillet-gen/quillet-gen"
ln -s "$source_dir/examples" "$checkout/examples"
output=$(cd "$checkout" &&
  env -i PATH="/usr/bin:/bin" HOME="$scratch/home" bash -euo pipefail -c "$examples" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "the examples ended with status $status:"$'\n'"$examples"$'\n'"$output"
game="$scratch/home/games/forest"
for file in logic.002 logic.005 logic.006 src/logic2.txt src/logic5.txt src/logic6.txt; do
  [ -s "$game/$file" ] || fail "the examples did not write $file into the game folder"
done
[[ "$output" == *"Logic 5: Forest path"* ]] || fail "no source text on standard output:"$'\n'"$output"
[[ "$output" == *"$game/logic.002"* ]] || fail "-v did not list what it wrote:"$'\n'"$output"

shown=$(awk '/^```toml$/ { inside = 1; next } inside && /^```$/ { exit } inside' "$readme")
[ "$shown" = "$(cat "$source_dir/examples/forest-path.room.toml")" ] ||
  fail "the README's complete room file is not examples/forest-path.room.toml"

exit $((failures > 0))
