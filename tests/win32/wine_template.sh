#!/usr/bin/env bash
# The Wine prefix that each Windows test copies for a prefix of its own
# (wine_prefix.sh, TARVELO_WINE_TEMPLATE): brought up once per test run, as
# wine_prefix_start brings one up, and stopped, so that a copy starts clean.
#
#   wine_template.sh make <directory>     makes <directory>/wine afresh
#   wine_template.sh remove <directory>   removes <directory>
#
# Neither leaves a process of the prefix behind, also when the making fails
# or is ended by a signal (ctest's bound on it: tests/CMakeLists.txt); a
# making that was killed outright leaves its processes to the removal.
set -euo pipefail
[[ $# -eq 2 && ($1 == make || $1 == remove) ]] || {
    echo "usage: $0 make|remove <directory>" >&2
    exit 2
}
dir=$2

# end_prefix_processes <prefix>: ends this user's processes that run in the
# prefix, found by the WINEPREFIX of their environment. A Wine process that
# was still starting when its wineserver ended never reaches it and waits
# for ever; the wineserver and the prefix's services leave the process group
# of whatever started them.
end_prefix_processes() {
    local prefix=$1 pids=() pid attempt
    # Wine's processes run wine, wineserver or a Windows program.
    for pid in $(pgrep -u "$(id -u)" -i -f 'wine|\.exe'); do
        ((pid != $$ && pid != BASHPID)) || continue
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "WINEPREFIX=$prefix" &&
            pids+=("$pid")
    done
    ((${#pids[@]} > 0)) || return 0
    # The wineserver first, which ends the processes it knows.
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    kill -TERM "${pids[@]}" 2>/dev/null || true
    # Within 5 s, or killed.
    for ((attempt = 0; attempt < 100; attempt++)); do
        any_alive "${pids[@]}" || return 0
        sleep 0.05
    done
    kill -KILL "${pids[@]}" 2>/dev/null || true
    echo "wine_template: processes of $prefix did not end when asked; killed" >&2
}
any_alive() {
    local pid
    for pid in "$@"; do
        kill -0 "$pid" 2>/dev/null && return 0
    done
    return 1
}

if [[ $1 == remove ]]; then
    [[ ! -d $dir/wine ]] || end_prefix_processes "$dir/wine"
    rm -rf "$dir"
    exit 0
fi
rm -rf "$dir"

# shellcheck source-path=SCRIPTDIR source=wine_prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    status=$?
    wine_prefix_stop
    end_prefix_processes "$dir/wine"
    ((status == 0)) && return
    # No half-made template is left for the tests to copy.
    rm -rf "$dir"
    if ((status == 143)); then
        echo "wine_template: making the prefix was ended (by its bound, or a signal)" >&2
    fi
}
trap cleanup EXIT
trap 'exit 143' INT TERM HUP
mkdir -p "$dir"
unset TARVELO_WINE_TEMPLATE
wine_prefix_start "$dir"
