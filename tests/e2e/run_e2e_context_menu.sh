#!/usr/bin/env bash
# The load impedance box's context menu while the animation runs, in a real
# window (Xvfb and openbox): a right click opens it, the strips go on moving
# while it is open (its event loop is Qt's own), Escape closes it and a second
# Escape ends the program, with status 0.
#
#   run_e2e_context_menu.sh <tarvelo> <check_strips>
set -euo pipefail

[[ $# -eq 2 ]] || {
    echo "usage: $0 <tarvelo> <check_strips>" >&2
    exit 2
}
program=$(realpath "$1")
checker=$(realpath "$2")

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_session.sh"
x_session_start e2e-context-menu xwininfo import cmp

program_start "$program" "$checker"
click "$edit_x" "$edit_y"
xdotool type --delay 20 100
press_start
poll 5 strips_changed || fail "the strips did not move after Start"

# The menu is a window of the program's besides the main one; the window
# manager does not manage it, so it is looked for among all visible windows.
menu_open() {
    program_alive
    local id
    for id in $(xdotool search --onlyvisible --class '^tarvelo$' 2>/dev/null); do
        ((id != window)) && return 0
    done
    return 1
}
menu_closed() { ! menu_open; }

xdotool mousemove $((ox + edit_x)) $((oy + edit_y)) click 3
poll 5 menu_open || fail "no context menu opened"
rm -f "$work"/strips*.ppm
poll 5 strips_changed || fail "the strips stood still while the context menu was open"
menu_open || fail "the context menu closed by itself"

xdotool key Escape
poll 5 menu_closed || fail "Escape did not close the context menu"
rm -f "$work"/strips*.ppm
poll 5 strips_changed || fail "the strips did not move after the context menu closed"
xdotool key Escape
program_ended_well "Escape"
echo "e2e context menu: passed"
