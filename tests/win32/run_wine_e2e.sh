#!/usr/bin/env bash
# shellcheck disable=SC2154 # window: set by find_window (program_session.sh)
# The real tarvelo.exe under Wine, in a private X session (Xvfb and openbox)
# and a Wine prefix of its own, driven by xdotool as a user would, and checked
# on screenshots with check_strips (tests/e2e/program_session.sh).
#
#   run_wine_e2e.sh <tarvelo.exe> <check_strips> <tarvelo.html> main|scale
#
# main:  type 117, Start; the strips move, also behind File > About (closed
#        by Enter), behind the help's message box (F1 without the guide:
#        "Failed to launch help.") and while the load impedance box's context
#        menu or the File menu is open; Stop, and the strips show exactly one frame of the
#        waves for 117; Escape ends the program. Then the other endings, each
#        a start of its own: Enter in the box (after Tab and Enter have
#        pressed Start/Stop and Shift+Tab has come back), the close box,
#        Alt+F4. Then F1 with the guide beside the program: the shell opens
#        the guide (the prefix's viewer for .html files is a recorder), no
#        box shows, and the close box ends the program.
# scale: the prefix at 192 dpi (200 %): the window's client area is twice
#        491 x 475, and at Start, in the About box and at Stop every client
#        pixel is a sharp 2 x 2 square, the strips exact.
#
# Every ending must end the program by itself with status 0 and leave no
# window of it behind.
set -euo pipefail

[[ $# -eq 4 && $4 =~ ^(main|scale)$ ]] || {
    echo "usage: $0 <tarvelo.exe> <check_strips> <tarvelo.html> main|scale" >&2
    exit 2
}
program=$(realpath "$1")
checker=$(realpath "$2")
guide=$(realpath "$3")
part=$4

here=$(dirname "${BASH_SOURCE[0]}")
# Each start under Wine brings up Wine's own services with it: on a busy
# machine that takes several seconds.
program_start_seconds=60
# shellcheck source-path=SCRIPTDIR source=../e2e/program_session.sh
source "$here/../e2e/program_session.sh"
# shellcheck source-path=SCRIPTDIR source=wine_prefix.sh
source "$here/wine_prefix.sh"
# shellcheck source-path=SCRIPTDIR source=html_viewer.sh
source "$here/html_viewer.sh"

if [[ $part == scale ]]; then
    # Room for the window at twice its size.
    x_session_start --screen 1200x1100 wine-e2e-scale xwininfo import convert cmp
else
    x_session_start wine-e2e xwininfo import convert cmp
fi
# The prefix goes before the X session: its programs talk to that server.
trap 'wine_prefix_stop; x_session_cleanup' EXIT
wine_prefix_start "$work"

# The program runs from a folder of its own, as installed, so that the guide
# is beside it only when a case puts it there.
mkdir "$work/app"
cp "$program" "$work/app/tarvelo.exe"
printf '#!/bin/sh\nexec wine "%s"\n' "$work/app/tarvelo.exe" >"$work/tarvelo"
chmod +x "$work/tarvelo"

# find_named <variable> <caption>: a visible window captioned exactly so.
find_named() {
    program_alive
    local id
    for id in $(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null); do
        [[ $(xdotool getwindowname "$id") == "$2" ]] && printf -v "$1" %s "$id" && return 0
    done
    return 1
}
named_gone() {
    program_alive
    # shellcheck disable=SC2034 # set by find_named
    local found
    ! find_named found "$1"
}

# openbox binds Alt+F4 itself and asks the active window to close.
active_is() { [[ $(xprop -root _NET_ACTIVE_WINDOW) == *" $(printf '0x%x' "$1")" ]]; }

moving() {
    rm -f "$work"/strips*.ppm
    poll 5 strips_changed || fail "$1: the strips did not move"
}

start_typed() {
    program_start "$work/tarvelo" "$checker"
    click "$edit_x" "$edit_y"
    xdotool type --delay 20 "$1"
}

if [[ $part == main ]]; then
    load_impedance=117
    start_typed "$load_impedance"
    click "$start_x" "$start_y"
    moving "after Start"

    xdotool key alt+f Down Return
    poll 5 find_named about "About Tarvelo" || fail "File > About showed no About box"
    seen "the About box" notice_shown
    moving "behind the About box"
    xdotool key Return
    poll 5 named_gone "About Tarvelo" || fail "Enter did not close the About box"
    moving "after the About box"

    xdotool key F1
    poll 5 find_named box tarvelo || fail "F1 without the guide showed no message box"
    moving "behind the help's message box"
    xdotool key Return
    poll 5 named_gone tarvelo || fail "Enter did not close the message box"

    # The box's menu is a window of the program's that the window manager
    # does not manage: one more visible window of Wine's.
    windows_before=$(xdotool search --onlyvisible --class 'tarvelo.exe' 2>/dev/null | sort | tr '\n' ' ')
    menu_open() {
        program_alive
        [[ $(xdotool search --onlyvisible --class 'tarvelo.exe' 2>/dev/null | sort | tr '\n' ' ') != "$windows_before" ]]
    }
    menu_closed() { ! menu_open; }
    xdotool mousemove $((ox + edit_x)) $((oy + edit_y)) click 3
    poll 5 menu_open || fail "no context menu opened on the load impedance box"
    moving "while the context menu is open"
    menu_open || fail "the context menu closed by itself"
    xdotool key Escape
    poll 5 menu_closed || fail "Escape did not close the context menu"

    # The menu bar's File menu: the system's menu loop runs meanwhile.
    xdotool key alt+f
    poll 5 menu_open || fail "Alt+F opened no menu"
    moving "while the File menu is open"
    xdotool key Escape Escape
    poll 5 menu_closed || fail "Escape did not close the File menu"

    click "$start_x" "$start_y"
    poll 5 strips_still || fail "the strips kept changing after Stop"
    seen "Stop" frame_shown
    xdotool key Escape
    program_ended_well "Escape"

    # Tab reaches Start/Stop, where Enter presses it; Shift+Tab goes back
    # to the box, where Enter ends the program.
    start_typed 100
    xdotool key Tab Return
    moving "after Tab and Enter"
    xdotool key shift+Tab Return
    program_ended_well "Enter in the load impedance box"

    program_start "$work/tarvelo" "$checker"
    click_close_box "$window"
    program_ended_well "the close box"

    program_start "$work/tarvelo" "$checker"
    poll 5 active_is "$window" || fail "the main window did not get the focus"
    xdotool key alt+F4
    program_ended_well "Alt+F4"

    cp "$guide" "$work/app/tarvelo.html"
    html_viewer_install "$work/opened.html"
    program_start "$work/tarvelo" "$checker"
    xdotool key F1
    guide_opened() { program_alive && cmp -s "$work/opened.html" "$guide"; }
    poll 10 guide_opened || fail "F1 with the guide beside the program did not open it"
    find_named box tarvelo && fail "F1 with the guide showed a message box"
    # The program ends by its close box once the viewer has gone (html_viewer.sh).
    poll 10 html_viewer_ended || fail "the guide's viewer did not end after F1: $(wine_prefix_processes)"
    click_close_box "$window"
    program_ended_well "the close box after F1"
else
    wine_prefix_set_dpi 192
    scale=2 load_impedance=100
    start_typed "$load_impedance"
    geometry=$(xwininfo -id "$window")
    width=$(awk '/Width:/ { print $2 }' <<<"$geometry")
    height=$(awk '/Height:/ { print $2 }' <<<"$geometry")
    y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$geometry")
    ((width == 2 * 491 && y + height - oy == 2 * 475)) ||
        fail "the window is ${width} x ${height} with the client area from y $oy; wanted 982 x 950"
    click "$start_x" "$start_y"
    moving "after Start"
    seen "Start" frame_shown
    xdotool key alt+f Down Return
    seen "File > About" notice_shown
    xdotool key Return
    seen "Enter on the About box" notice_gone
    click "$start_x" "$start_y"
    poll 5 strips_still || fail "the strips kept changing after Stop"
    seen "Stop" frame_shown
    xdotool key Escape
    program_ended_well "Escape"
fi
echo "wine-e2e-$part: passed"
