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
#
#   program_windows
#
# replaces program_session.sh's (source this file after it): the X windows
# that the window manager manages of either program, whose class Wine names
# after the program file, for program_ended_well.
#
#   wine_prefix_wait <what>
#
# waits, as `wineserver -w` does, for the prefix's programs to end and its
# wineserver with them, but for two minutes at most: past that it fails
# (through the caller's fail, where it has one), naming <what> it waited for
# and the programs still running.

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
    # Wine asks for its 32-bit half, which 64-bit programs do not need. The
    # bounds leave the template's ctest time-out (300 s) room to report.
    wine_prefix_bounded 180 "bringing the prefix up" --log "$1/wineboot.log" wineboot -i
    wine_prefix_bounded 90 "the programs that bringing the prefix up started" wineserver -w
}

program_windows() {
    local id class
    for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        class=$(xprop -id "$id" WM_CLASS 2>/dev/null) || continue
        [[ $class == *'"tarvelo.exe"'* || $class == *'"tarvelo-lab.exe"'* ]] && echo "$id"
    done
    return 0
}

wine_prefix_wait() { wine_prefix_bounded 120 "$1" wineserver -w; }

# wine_prefix_bounded <seconds> <what> [--log <file>] <command...>: the
# command (its output to the file), ended after that many seconds, which
# fails naming what was still running.
wine_prefix_bounded() {
    local seconds=$1 what=$2 status=0 message
    shift 2
    if [[ $1 == --log ]]; then
        local log=$2
        shift 2
        timeout "$seconds" "$@" >"$log" 2>&1 || status=$?
    else
        timeout "$seconds" "$@" || status=$?
    fi
    ((status != 0)) || return 0
    if ((status == 124)); then
        message="$what: $* did not end within $seconds s; the prefix's programs still running: $(wine_prefix_processes)"
    else
        message="$what: $* failed with status $status"
    fi
    if declare -F fail >/dev/null; then
        fail "$message"
    fi
    echo "$message" >&2
    exit 1
}

# "<command line> (<pid>)" of each process of this prefix (its environment
# names it, the wineserver's too), or "none".
wine_prefix_processes() {
    local dir found="" entries
    local IFS=$'\n'
    for dir in /proc/[0-9]*; do
        [[ ${dir#/proc/} != "$$" && ${dir#/proc/} != "$BASHPID" ]] || continue
        mapfile -d '' entries 2>/dev/null <"$dir/environ" || continue
        [[ $IFS${entries[*]}$IFS == *"${IFS}WINEPREFIX=$WINEPREFIX$IFS"* ]] || continue
        mapfile -d '' entries 2>/dev/null <"$dir/cmdline" || continue
        IFS=' '
        found+="${found:+, }${entries[*]} (${dir#/proc/})"
        IFS=$'\n'
    done
    # Wine pads a program's command line with spaces.
    found=$(tr -s ' ' <<<"$found")
    echo "${found:-none}"
}

# wineserver -k ends the server and its programs (SIGINT, then SIGKILL). A
# server still there 30 s later is named; the stop goes on regardless, since
# it runs as the caller cleans up.
wine_prefix_stop() {
    [[ -n ${wine_prefix_up:-} ]] || return 0
    wine_prefix_up=""
    timeout 30 wineserver -k 2>/dev/null || true
    local status=0
    timeout 30 wineserver -w 2>/dev/null || status=$?
    ((status == 124)) || return 0
    echo "the Wine prefix's server did not end within 30 s of wineserver -k; still running:" \
        "$(wine_prefix_processes)" >&2
}

wine_prefix_set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wine_prefix_wait "setting the prefix's resolution"
}
