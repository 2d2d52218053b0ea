#!/usr/bin/env bash
# The program in a real window: starts a private X server (Xvfb) with a small
# window manager (openbox), starts the program as a user does, and drives it
# with xdotool: type a load impedance, Start, let it run for twelve ticks (about
# a second), Stop. A screenshot then goes to check_strips, which wants exactly
# one frame of the waves in the strips, and one that the frame counter can
# have reached in the time since Start (a tick per 85 ms at most, and not
# before the last frame seen running); Escape must end the program with
# status 0.
#
#   run_e2e.sh <tarvelo> <check_strips> [--screenshot <out.png>]
#
# --screenshot also saves a PNG of the program's window, frame included, while
# the animation runs (the picture in the README).
set -euo pipefail

usage() {
    echo "usage: $0 <tarvelo> <check_strips> [--screenshot <out.png>]" >&2
    exit 2
}
[[ $# -eq 2 || $# -eq 4 ]] || usage
program=$(realpath "$1")
checker=$(realpath "$2")
picture=""
if [[ $# -eq 4 ]]; then
    [[ $3 == --screenshot ]] || usage
    picture=$(realpath -m "$4")
fi

readonly load_impedance=100

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_session.sh"
x_session_start e2e xwininfo import convert

started=$EPOCHREALTIME
program_start "$program" "$checker"

click "$edit_x" "$edit_y"
xdotool type --delay 20 "$load_impedance"
press_start
ticks_shown 12

if [[ -n $picture ]]; then
    # The window manager's frame holds the program's window: walk up to it.
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    frame=$window
    while parent=$(xwininfo -children -id "$frame" | awk '/Parent window id:/ { print $4 }') &&
        [[ -n $parent && $parent != "$root" ]]; do
        frame=$parent
    done
    # The animation runs: keep a capture that shows one whole frame.
    capture_frame() {
        import -silent -window "$frame" -depth 8 "ppm:$work/window.ppm" &&
            frame_shown "$work/window.ppm"
    }
    poll 5 capture_frame || fail "no capture of the running window shows a whole frame"
    mkdir -p "$(dirname "$picture")"
    convert "$work/window.ppm" -strip "png:$picture"
    echo "screenshot of the running window: $picture"
fi

press_stop
screen stop
if ! frame_shown "$work/stop.ppm"; then
    cp "$work/stop.ppm" "${TMPDIR:-/tmp}/tarvelo-e2e-failed.ppm"
    fail "wrong strips after Stop: $(<"$work/frame.txt")
the screenshot is ${TMPDIR:-/tmp}/tarvelo-e2e-failed.ppm"
fi
cat "$work/frame.txt"

xdotool key Escape
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
poll 10 ended || fail "Escape did not end the program"
status=0
wait "$program_pid" || status=$?
unset 'pids[-1]'
((status == 0)) || fail "the program ended with status $status"
elapsed=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
echo "e2e: passed, ${elapsed} s from the program's start to its end"
