#!/usr/bin/env bash
# Ending the program, or only its About box, while the animation runs: in a
# private X session (Xvfb and openbox), type 100, Start, see the strips move,
# then one of
#
#   close-box        openbox's close button of the main window ends the program;
#   alt-f4           Alt+F4 ends the program;
#   about-close-box  File > About, then the About box's close button ends only
#                    the About box; the strips move while it is up and after it
#                    is gone; Alt+F4 then ends the program;
#   about-alt-f4     the same with Alt+F4 for the About box.
#
# The program must end by itself, with status 0, and leave no window behind.
#
#   run_e2e_endings.sh <tarvelo> <check_strips> <case>
set -euo pipefail

[[ $# -eq 3 && $3 =~ ^(close-box|alt-f4|about-close-box|about-alt-f4)$ ]] || {
    echo "usage: $0 <tarvelo> <check_strips> close-box|alt-f4|about-close-box|about-alt-f4" >&2
    exit 2
}
program=$(realpath "$1")
checker=$(realpath "$2")
case=$3

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_session.sh"
x_session_start "e2e-$case" xwininfo import cmp

program_start "$program" "$checker"
click "$edit_x" "$edit_y"
xdotool type --delay 20 100
press_start
poll 5 strips_changed || fail "the strips did not move after Start"

# openbox binds Alt+F4 itself and asks the active window to close: the
# window meant must have the focus first (active_is: program_session.sh).
alt_f4() {
    poll 5 active_is "$1" || fail "the window $1 for Alt+F4 did not get the focus"
    xdotool key alt+F4
}

about=""
find_about() {
    program_alive
    local id
    for id in $(xdotool search --onlyvisible --name '^About Tarvelo$' 2>/dev/null); do
        [[ $(xdotool getwindowname "$id") == "About Tarvelo" ]] && about=$id && return 0
    done
    return 1
}
# The About box has painted once a capture of it holds still.
about_still() {
    mv "$work/about.ppm" "$work/about-before.ppm" 2>/dev/null || true
    import -silent -window "$about" -depth 8 "ppm:$work/about.ppm" &&
        cmp -s "$work/about.ppm" "$work/about-before.ppm"
}
about_gone() {
    program_alive
    [[ $(program_windows) == "$(printf '0x%x' "$window")" ]]
}
# Once the About box is gone, all three strips are whole on screen again.
strips_uncovered() {
    program_alive
    screen uncovered
    [[ $("$checker" --origin "$work/uncovered.ppm") == "$ox $oy" ]]
}

case $case in
close-box)
    click_close_box "$window"
    program_ended_well "the close box"
    ;;
alt-f4)
    alt_f4 "$window"
    program_ended_well "Alt+F4"
    ;;
about-*)
    # File > About from the keyboard: About is the item after Accumulate.
    open_file_menu
    xdotool key Down Return
    poll 5 find_about || fail "File > About showed no About box"
    poll 5 about_still || fail "the About box kept changing"
    rm -f "$work"/strips*.ppm
    poll 5 strips_changed || fail "the strips stopped moving behind the About box"

    if [[ $case == about-close-box ]]; then
        how="the About box's close box"
        click_close_box "$about"
    else
        how="Alt+F4 on the About box"
        alt_f4 "$about"
    fi
    poll 5 about_gone || fail "$how did not end the About box alone"
    poll 5 strips_uncovered || fail "the strips were not whole again after $how"
    rm -f "$work"/strips*.ppm
    poll 5 strips_changed || fail "the strips stopped moving after $how"

    alt_f4 "$window"
    program_ended_well "Alt+F4 after $how"
    ;;
esac
echo "e2e-$case: passed"
