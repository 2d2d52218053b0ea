#!/usr/bin/env bash
# tarvelo-export against the real window: the program runs in a private X
# session (Xvfb with openbox) with a load typed and Start pressed; a capture of
# the running window goes to check_strips, which says which frame the strips
# show; tarvelo-export then renders that frame headless, the whole client area
# and the strips alone, and both must equal the screen pixel for pixel.
#
#   run_e2e_export.sh <tarvelo> <check_strips> <tarvelo-export>
set -euo pipefail

[[ $# -eq 3 ]] || { echo "usage: $0 <tarvelo> <check_strips> <tarvelo-export>" >&2; exit 2; }
program=$(realpath "$1")
checker=$(realpath "$2")
exporter=$(realpath "$3")

readonly load_impedance=100

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_session.sh"
x_session_start e2e-export import convert

program_start "$program" "$checker"
click "$edit_x" "$edit_y"
xdotool type --delay 20 "$load_impedance"
press_start

# The animation runs: keep a capture in which the strips show one whole frame,
# one that the counter can have reached (frame_shown).
capture_frame() {
    screen running
    frame_shown "$work/running.ppm"
}
poll 5 capture_frame || fail "no capture of the running window shows a whole frame"
frame=$(sed -n 's/.*the strips show frame \([0-9]*\) exactly.*/\1/p' "$work/frame.txt")
[[ $frame =~ ^[0-9]+$ ]] || fail "check_strips named no frame: $(cat "$work/frame.txt")"
# The first Start of a process draws frame 2 at its first tick: the window
# shows frame n after n - 1 ticks.
ticks=$((frame - 1))
echo "the window shows frame $frame, after $ticks ticks"

for what in client strips; do
    options=()
    [[ $what == strips ]] && options=(--strips)
    "$exporter" --load "$load_impedance" --frames "$ticks" "${options[@]}" -o "$work/$what.png" ||
        fail "tarvelo-export failed for the $what"
    convert "$work/$what.png" -depth 8 "ppm:$work/$what.ppm"
    if ! "$checker" --same "$work/running.ppm" "$work/$what.ppm"; then
        cp "$work/running.ppm" "${TMPDIR:-/tmp}/tarvelo-e2e-export-screen.ppm"
        cp "$work/$what.png" "${TMPDIR:-/tmp}/tarvelo-e2e-export-$what.png"
        fail "the exported $what differs from the window; see ${TMPDIR:-/tmp}/tarvelo-e2e-export-*"
    fi
done

xdotool key Escape
program_ended_well Escape
echo "e2e export: the exported frame equals the window's, client area and strips"
