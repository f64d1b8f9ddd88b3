#!/usr/bin/env bash
# Runs one Windows test program under Wine, in its own copy of the run's Wine prefix and its own
# Xvfb: run_under_wine.sh PROGRAM.exe [ARGUMENT...]. The build's test runner calls it for every
# Windows program it starts; QUILLET_WINE_TEMPLATE names the prefix that the wine_prefix fixture
# made for this run.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine_session.sh
source "$here/wine_session.sh"

if [ -z "${QUILLET_WINE_TEMPLATE:-}" ]; then
  echo "run_under_wine: QUILLET_WINE_TEMPLATE names no Wine prefix" >&2
  exit 1
fi
trap 'wine_session_end' EXIT
wine_session_start "$QUILLET_WINE_TEMPLATE" || exit 1
wine_run "${QUILLET_WINE_TIMEOUT:-280}" "$@"
