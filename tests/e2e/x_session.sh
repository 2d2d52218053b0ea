# shellcheck shell=bash
# A private X session in which the program runs in a real window, as a user's
# would. Sourced, after `set -euo pipefail`, by tests/e2e/run_e2e.sh and
# bench/measure_program.sh.
#
#   x_session_start [--screen <w>x<h>] [--dpi <n>] [--no-window-manager] <name> [<tool>...]
#
# checks that the session's tools and the caller's are installed, makes the
# work directory $work, points HOME, XDG_* and XAUTHORITY into it, then starts
# Xvfb on a free display (exported as DISPLAY) and openbox on it. On exit every
# process in pids is ended, the last started first, and $work is removed.
# <name> begins every message and the work directory's name. The screen is
# 800 x 600 unless --screen says otherwise; --dpi gives the X server that
# resolution (its screen's size in millimetres follows from it);
# --no-window-manager leaves openbox out.
#
#   x_session_set_dpi <n>
#
# sets Xft.dpi in the X resources, as a desktop does for its scale (192 for
# 200 %); programs started afterwards read it.
#
# With TARVELO_E2E_KEEP=<directory>, a failing test leaves a copy of $work
# there: its captures and logs, and the screen at the failure (at-failure.png).
#
# Also defined: fail <message>, poll <seconds> <command...>, screen <name>
# (a capture of the whole screen as $work/<name>.ppm), window_captioned
# <caption> (sets window) and, for program_pid, program_alive and find_window
# (the classic program's window).

x_session_start() {
    local screen_size=800x600 dpi=() window_manager=openbox
    while [[ $1 == --* ]]; do
        case $1 in
        --screen) screen_size=$2 && shift 2 ;;
        --dpi) dpi=(-dpi "$2") && shift 2 ;;
        --no-window-manager) window_manager="" && shift ;;
        *) echo "x_session_start: unknown option $1" >&2 && exit 2 ;;
        esac
    done
    x_session_name=$1 x_session_window_manager=$window_manager
    shift
    # shellcheck disable=SC2034 # for the scripts that work on X and on Wayland
    session_display=x11
    local tool
    for tool in Xvfb xauth xdotool xprop $window_manager "$@"; do
        command -v "$tool" >/dev/null || {
            echo "$x_session_name: $tool is missing; scripts/deps.sh --test installs it" >&2
            exit 1
        }
    done

    work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-$x_session_name.XXXXXX")
    pids=()
    trap x_session_cleanup EXIT
    trap 'exit 143' INT TERM HUP

    # Nothing of the machine's own session: a private home, runtime directory and
    # X authority, and the X11 backend whatever the caller's environment says.
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_CACHE_HOME="$work/home/.cache" XAUTHORITY="$work/Xauthority" QT_QPA_PLATFORM=xcb
    mkdir -p "$HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY DISPLAY

    # Xvfb picks a free display itself and writes its number once it listens.
    local cookie
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    : >"$work/server.auth"
    : >"$XAUTHORITY"
    xauth -q -f "$work/server.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
    # -noreset: the X resources and root properties stay when the last client
    # disconnects.
    Xvfb -displayfd 3 -screen 0 "${screen_size}x24" "${dpi[@]}" -noreset -nolisten tcp \
        -auth "$work/server.auth" 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    poll 10 x_session_display_ready || fail "Xvfb did not start"
    DISPLAY=":$(tr -d '\n' <"$work/display")"
    export DISPLAY
    xauth -q add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"

    if [[ -n $window_manager ]]; then
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        pids+=($!)
        poll 10 x_session_wm_ready || fail "openbox did not start"
    fi
}

x_session_set_dpi() {
    command -v xrdb >/dev/null || fail "xrdb is missing; scripts/deps.sh --test installs it"
    echo "Xft.dpi: $1" | xrdb -nocpp -merge
}

x_session_cleanup() {
    local i
    # Last started, first ended: the program, then openbox, then Xvfb.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}

x_session_display_ready() {
    kill -0 "${pids[0]}" 2>/dev/null || fail "Xvfb ended"
    [[ $(cat "$work/display") == *[0-9] ]]
}

x_session_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

fail() {
    echo "$x_session_name: $*" >&2
    if [[ -n ${TARVELO_E2E_KEEP:-} ]]; then
        # The screen as the failure left it, beside the captures the checks took.
        import -silent -window root "$work/at-failure.png" 2>/dev/null || true
        cp -r "$work" "$TARVELO_E2E_KEEP" && echo "the work directory is kept in $TARVELO_E2E_KEEP" >&2
    fi
    local log
    for log in "$work"/*.log; do
        [[ -s $log ]] && { echo "--- ${log##*/}" >&2; cat "$log" >&2; }
    done
    exit 1
}

# poll <seconds> <command...>: runs the command until it succeeds.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

screen() { import -silent -window root -depth 8 "ppm:$work/$1.ppm"; }

# shellcheck disable=SC2154 # program_pid is the caller's
program_alive() { kill -0 "$program_pid" 2>/dev/null || fail "the program ended early"; }

find_window() {
    program_alive
    window_captioned Tarvelo
}

# window_captioned <caption>: a window shown with exactly that caption (sets
# window). xdotool matches names as patterns and without regard to case:
# compare the caption exactly.
# shellcheck disable=SC2034 # window is for the caller
window_captioned() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [[ $(xdotool getwindowname "$id") == "$1" ]] && window=$id && return 0
    done
    return 1
}
