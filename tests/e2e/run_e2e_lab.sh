#!/usr/bin/env bash
# Tarvelo Lab in a real window, with a session bus and the accessibility bus
# (a11y_session.sh): lab_client.py types a load by keys, reads the readouts
# over AT-SPI, watches the views move after Start and hold still after Pause,
# and goes on to lesson 2 through the Lesson menu and a Step.
#
#   run_e2e_lab.sh <tarvelo-lab> x11|wayland|scale-x11|scale-wayland|orca [<transcript>]
#
# x11: Xvfb and openbox. wayland: a native client of a private Weston
# (wayland_session.sh), whose window's place only the compositor knows: the
# views are judged on the whole screen. scale-x11: Xft.dpi 96, then 192
# (200 %): the window is exactly twice as large, and every pixel of the views
# a 2 x 2 square. scale-wayland: Weston's output at scale 2. orca: the same
# keys heard through Orca (lab_orca_client.py), a readout and a press among
# them; with a transcript file, Orca's words are kept there. Every run ends
# the program by Escape and wants status 0 and its window gone.
set -euo pipefail

[[ $# -ge 2 && $2 =~ ^(x11|wayland|scale-x11|scale-wayland|orca)$ ]] || {
    echo "usage: $0 <tarvelo-lab> x11|wayland|scale-x11|scale-wayland|orca [<transcript>]" >&2
    exit 2
}
program=$(realpath "$1")
mode=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's python3, whose packages pyatspi and gi come with.
python=/usr/bin/python3
readonly caption="Tarvelo Lab"

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
# shellcheck source-path=SCRIPTDIR source=a11y_session.sh
source "$here/a11y_session.sh"
case $mode in
x11)
    # The Lab fits a 1024 x 768 screen.
    x_session_start --screen 1024x768 e2e-lab-x11 "$python" import convert xwininfo
    ;;
orca)
    x_session_start --screen 1024x768 e2e-lab-orca "$python" orca xset
    ;;
scale-x11)
    x_session_start --screen 2400x1800 --dpi 192 e2e-lab-scale-x11 "$python" import convert xwininfo
    ;;
wayland | scale-wayland)
    # shellcheck source-path=SCRIPTDIR source=wayland_session.sh
    source "$here/wayland_session.sh"
    wayland_scale=1
    [[ $mode == scale-wayland ]] && wayland_scale=2
    wayland_session_start --scale "$wayland_scale" --output 1100x850 "e2e-lab-$mode" "$python"
    ;;
esac
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "python3-pyatspi is missing; scripts/deps.sh --test installs it"
a11y_session_start
export PYTHONPATH=$here
started=$EPOCHREALTIME

# The program; under X, once its window shows (sets window). A Wayland client
# gets no X display to fall back on.
lab_start() {
    local launch=(env)
    [[ $session_display == wayland ]] && launch=(env -u DISPLAY)
    "${launch[@]}" "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    if [[ $session_display == x11 ]]; then
        poll 30 lab_window_found || fail "no window captioned $caption"
    fi
}
lab_window_found() {
    program_alive
    window_captioned "$caption"
}
# A click at a screen pixel: under Wayland once Weston draws its pointer
# there (wayland_session.sh); under X once the server has the pointer there.
lab_click() {
    if [[ $session_display == wayland ]]; then
        pointer_click "$1" "$2"
    else
        xdotool mousemove "$1" "$2"
        poll 5 lab_pointer_at "$1" "$2" || fail "the pointer did not reach ($1, $2)"
        xdotool click 1
    fi
}
lab_pointer_at() { [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]]; }
lab_gone() { ! kill -0 "$program_pid" 2>/dev/null; }
lab_ended_well() {
    poll 10 lab_gone || fail "$1 did not end the program"
    local status=0
    wait "$program_pid" || status=$?
    unset 'pids[-1]'
    ((status == 0)) || fail "$1: the program ended with status $status"
    if [[ $session_display == x11 ]]; then
        poll 5 lab_windowless || fail "$1: a window of the program is left"
    fi
}
lab_windowless() { ! xdotool search --name "^$caption\$" >/dev/null 2>&1; }
lab_window_active() { [[ $(xprop -root _NET_ACTIVE_WINDOW) == *" $(printf '0x%x' "$window")" ]]; }
# "<width> <height>" of the program's window, without the window manager's frame.
lab_window_size() {
    xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'
}

client=(lab_client.py)
case $mode in
scale-x11)
    # At 100 % first, for the size the window has there.
    lab_start
    read -r width height <<<"$(lab_window_size)"
    poll 10 lab_window_active || fail "the window at 100 % did not get the focus"
    xdotool key Escape
    lab_ended_well "Escape at 100 %"
    x_session_set_dpi 192
    lab_start
    read -r width2 height2 <<<"$(lab_window_size)"
    ((width2 == 2 * width && height2 == 2 * height)) ||
        fail "at 200 % the window is $width2 x $height2, not twice $width x $height"
    echo "e2e-lab: at 200 % the window is $width2 x $height2, twice $width x $height"
    client+=(--scale 2)
    ;;
wayland | scale-wayland)
    lab_start
    client+=(--wayland)
    [[ $mode == scale-wayland ]] && client+=(--scale 2)
    ;;
*)
    lab_start
    ;;
esac

if [[ $mode == orca ]]; then
    # A key is held down until Orca has handled it, which on a busy machine can
    # take longer than the X server waits before it repeats the key.
    xset r off
    transcript=${3:-$work/transcript.txt}
    if ! "$python" "$here/lab_orca_client.py" "$transcript" "$work/orca-debug.txt"; then
        echo "--- the end of Orca's debug output" >&2
        tail -n 80 "$work/orca-debug.txt" >&2
        fail "Orca did not say what was expected"
    fi
else
    # The client asks for its clicks on its standard output ("click <x> <y>",
    # in screen pixels) and waits for the answer on its standard input.
    coproc checks { "$python" -u "$here/${client[0]}" "${client[@]:1}"; }
    pids+=("$checks_PID")
    checks_pid=$checks_PID
    while IFS= read -r line <&"${checks[0]}"; do
        if [[ $line =~ ^click\ ([0-9]+)\ ([0-9]+)$ ]]; then
            lab_click "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
            echo "clicked" >&"${checks[1]}"
        else
            echo "$line"
        fi
    done
    checks_status=0
    wait "$checks_pid" || checks_status=$?
    unset 'pids[-1]'
    ((checks_status == 0)) || fail "the checks failed"
fi
lab_ended_well "Escape"
elapsed=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
echo "e2e-lab-$mode: passed in ${elapsed} s"
