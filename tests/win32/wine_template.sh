#!/usr/bin/env bash
# The Wine prefix that each Windows test copies for a prefix of its own
# (wine_prefix.sh, TARVELO_WINE_TEMPLATE): brought up once per test run, as
# wine_prefix_start brings one up, and stopped, so that a copy starts clean.
#
#   wine_template.sh make <directory>     makes <directory>/wine afresh
#   wine_template.sh remove <directory>   removes <directory>
set -euo pipefail
[[ $# -eq 2 && ($1 == make || $1 == remove) ]] || {
    echo "usage: $0 make|remove <directory>" >&2
    exit 2
}
dir=$2
rm -rf "$dir"
[[ $1 == make ]] || exit 0

# shellcheck source-path=SCRIPTDIR source=wine_prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    status=$?
    wine_prefix_stop
    # No half-made template is left for the tests to copy.
    [[ $status -eq 0 ]] || rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' INT TERM HUP
mkdir -p "$dir"
unset TARVELO_WINE_TEMPLATE
wine_prefix_start "$dir"
