#!/usr/bin/env bash
# make_prefix.sh DIR: a fresh Wine prefix for this test run, which every Windows test copies.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine_session.sh
source "$here/wine_session.sh"
wine_make_prefix "$1"
