# shellcheck shell=bash
# A private X session in which the program runs in a real window, as a user's
# would. Sourced, after `set -euo pipefail`, by tests/e2e/run_e2e.sh and
# bench/measure_program.sh.
#
#   x_session_start <name> [<tool>...]
#
# checks that the session's tools and the caller's are installed, makes the
# work directory $work, points HOME, XDG_* and XAUTHORITY into it, then starts
# Xvfb on a free display (exported as DISPLAY) and openbox on it. On exit every
# process in pids is ended, the last started first, and $work is removed.
# <name> begins every message and the work directory's name.
#
# Also defined: fail <message>, poll <seconds> <command...>, screen <name>
# (a capture of the whole screen as $work/<name>.ppm) and, for program_pid,
# program_alive and find_window (sets window).

x_session_start() {
    x_session_name=$1
    shift
    local tool
    for tool in Xvfb xauth openbox xdotool xprop "$@"; do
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
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -auth "$work/server.auth" \
        3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    poll 10 x_session_display_ready || fail "Xvfb did not start"
    DISPLAY=":$(tr -d '\n' <"$work/display")"
    export DISPLAY
    xauth -q add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"

    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    poll 10 x_session_wm_ready || fail "openbox did not start"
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

# xdotool matches names without regard to case: compare the caption exactly.
# shellcheck disable=SC2034 # window is for the caller
find_window() {
    program_alive
    local id
    for id in $(xdotool search --onlyvisible --name '^Tarvelo$' 2>/dev/null); do
        [[ $(xdotool getwindowname "$id") == Tarvelo ]] && window=$id && return 0
    done
    return 1
}
