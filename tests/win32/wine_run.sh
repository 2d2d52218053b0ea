#!/usr/bin/env bash
# Runs a Windows program under Wine in a Wine prefix of its own, made for this
# run and removed after it; the program's exit status is this script's. CMake
# runs the cross-built test programs through it (CMAKE_CROSSCOMPILING_EMULATOR).
#
#   wine_run.sh <program.exe> [<argument>...]
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $0 <program.exe> [<argument>...]" >&2; exit 2; }

# shellcheck source-path=SCRIPTDIR source=wine_prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-wine.XXXXXX")
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    wine_prefix_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' INT TERM HUP

wine_prefix_start "$work"
status=0
wine "$@" || status=$?
exit "$status"
