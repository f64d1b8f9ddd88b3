#!/usr/bin/env bash
# The command line test of quillet-gen (tests/cli), run against quillet-gen.exe under Wine:
# quillet_gen_usage_test.sh QUILLET-GEN.EXE USAGE-TEST ROOM
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine_session.sh
source "$here/wine_session.sh"
gen=$1
usage_test=$2
room=$3
trap 'wine_session_end' EXIT
wine_session_start "$QUILLET_WINE_TEMPLATE" || exit 1

# The usage test runs its program by name; this one runs the .exe in the session's prefix.
wrapper=$WINE_SESSION_DIR/quillet-gen
printf '#!/usr/bin/env bash\nexec timeout 120 wine %q "$@"\n' "$gen" >"$wrapper"
chmod +x "$wrapper"
"$usage_test" "$wrapper" "$room"
