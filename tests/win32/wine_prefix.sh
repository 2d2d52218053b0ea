# shellcheck shell=bash
# A Wine prefix of the caller's own, made fresh and removed again: sourced,
# after `set -euo pipefail`, by the scripts that run Windows programs.
#
#   wine_prefix_start <directory>
#
# makes the prefix <directory>/wine (which must not exist yet), with Wine's
# temporary files in <directory>/tmp, and brings it up, with Wine's Mono and
# Gecko installers turned off so that no dialog waits for a click and nothing
# is fetched, and Wine's messages off. Where
# TARVELO_WINE_TEMPLATE names a prefix made so and stopped (wine_template.sh,
# once per test run), the new prefix is a copy of it, which is much faster
# than bringing one up and the same for the programs. The caller
# removes <directory> itself; wine_prefix_stop ends the prefix's wineserver,
# and must run before that (from the caller's EXIT trap).
#
#   wine_prefix_set_dpi <n>
#
# sets the prefix's screen resolution (LogPixels), as Windows' display
# setting does: 192 for 200 %. Programs started afterwards read it.

wine_prefix_start() {
    local tool
    for tool in wine wineboot wineserver; do
        command -v "$tool" >/dev/null || {
            echo "$tool is missing; scripts/deps.sh --test installs it" >&2
            exit 1
        }
    done
    export WINEPREFIX="$1/wine" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all WINEARCH=win64
    # The wineserver makes its socket's directory (wine-XXXXXX) in TMPDIR and
    # leaves it behind when it ends: inside <directory>, it goes with it.
    mkdir -p "$1/tmp"
    export TMPDIR="$1/tmp"
    wine_prefix_up=1
    if [[ -n ${TARVELO_WINE_TEMPLATE:-} && -f $TARVELO_WINE_TEMPLATE/system.reg ]]; then
        # Times are kept, so that Wine sees the copy as up to date.
        cp -a "$TARVELO_WINE_TEMPLATE" "$WINEPREFIX"
        return
    fi
    # Wine asks for its 32-bit half, which 64-bit programs do not need.
    wineboot -i >"$1/wineboot.log" 2>&1
    wineserver -w
}

wine_prefix_stop() {
    [[ -n ${wine_prefix_up:-} ]] || return 0
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wine_prefix_up=""
}

wine_prefix_set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -w
}
