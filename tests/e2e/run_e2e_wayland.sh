#!/usr/bin/env bash
# The program as a native Wayland client, in a private Weston session
# (wayland_session.sh), driven through the compositor's own keyboard and
# pointer and checked on the compositor's pixels. One run goes through what
# the real-window tests check under X:
#
#   type 100 and Start: the strips move, and show whole frames exactly;
#   File > About from the keyboard: the About box shows its notice picture,
#     the main dialog takes no input (its labels are drawn disabled) and its
#     strips move on behind the box; Enter (OK) closes the box, and the main
#     dialog takes input again, its strips moving and showing whole frames;
#   F1: the help message box ("Failed to launch help.": the program runs from
#     a copy without the user guide beside it), the same; Escape closes it;
#   the title bar's minimise button: the window goes, the program runs on, and
#     the compositor's window switcher (Super+Tab) brings it back with moving
#     strips that show whole frames;
#   Stop: the strips hold still, showing one frame exactly;
#   Escape ends the program, with status 0.
#
# Further runs end it by Enter in the load impedance box, the title bar's close
# button, and Alt+F4 (on the About box first, which closes the box alone).
# Weston binds no key to closing a window: Alt+F4 reaches the program as a
# key, as on a desktop without such a binding.
#
#   run_e2e_wayland.sh <tarvelo> <check_strips>
set -euo pipefail

[[ $# -eq 2 ]] || {
    echo "usage: $0 <tarvelo> <check_strips>" >&2
    exit 2
}
program=$(realpath "$1")
checker=$(realpath "$2")
readonly load_impedance=100

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_session.sh"
# shellcheck source-path=SCRIPTDIR source=wayland_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/wayland_session.sh"
wayland_session_start e2e-wayland import convert cmp
mkdir "$work/bin"
cp "$program" "$work/bin/tarvelo"
program=$work/bin/tarvelo
started=$EPOCHREALTIME

strips_moving() {
    rm -f "$work"/strips*.ppm
    poll 5 strips_changed || fail "the strips did not move $1"
}

# The strips are on screen once more, wherever the compositor put the window.
strips_back() {
    program_origin=""
    poll 5 program_origin_settled || return 1
    read -r ox oy <<<"$program_origin"
}

start_running() {
    program_start "$program" "$checker"
    focus_load_impedance
    xdotool type --delay 20 "$load_impedance"
    press_start
    seen "after Start" frame_shown
}

open_about() {
    # File > About from the keyboard: About is the item after Accumulate.
    open_file_menu
    xdotool key Down Return
    seen "File > About" notice_shown dialog_disabled about_has_keyboard
}

# --- One run through the program.
echo "a run through the program"
start_running

open_about
strips_moving "behind the About box"
xdotool key Return
seen "Enter on the About box" notice_gone dialog_enabled keyboard_back frame_shown
strips_moving "after the About box"

xdotool key F1
seen "F1" dialog_disabled box_has_keyboard
strips_moving "behind the help message box"
xdotool key Escape
seen "Escape on the help message box" dialog_enabled keyboard_back frame_shown

click_title_button minimize
poll 5 program_strips_gone || fail "the minimise button left the window on screen"
# Nothing to wait for here: four ticks' time (4 x 85 ms) pass with the window
# minimised, for the timer to fire and the ticks to draw into a surface that
# is not shown. The program must outlive them and, once back, show a frame
# that the counter can have reached.
sleep 0.34
program_alive
xdotool keydown super key Tab keyup super
strips_back || fail "Super+Tab did not bring the window back"
seen "Super+Tab" keyboard_back frame_shown
strips_moving "after the window came back"

press_stop
seen "Stop" frame_shown
xdotool key Escape
program_ended_well "Escape"

# --- Enter in the load impedance box.
echo "Enter in the load impedance box"
program_start "$program" "$checker"
focus_load_impedance
xdotool key Return
program_ended_well "Enter in the load impedance box"

# --- The close button, while the strips move.
echo "the close button"
start_running
click_title_button close
program_ended_well "the close button"

# --- Alt+F4 on the About box closes it alone; then on the main dialog.
echo "Alt+F4"
start_running
open_about
xdotool key alt+F4
seen "Alt+F4 on the About box" notice_gone dialog_enabled keyboard_back frame_shown
strips_moving "after Alt+F4 on the About box"
xdotool key alt+F4
program_ended_well "Alt+F4"

elapsed=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
echo "e2e-wayland: passed in ${elapsed} s"
