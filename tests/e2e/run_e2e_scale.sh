#!/usr/bin/env bash
# The program on a high-density screen: at the desktop's scale it is that many
# times as large, every client pixel a sharp square.
#
#   run_e2e_scale.sh <tarvelo> <check_strips> x11|wayland
#
# x11: a private X server at 192 dpi (Xvfb -dpi 192) with openbox. The
# program starts once per case, each time after Xft.dpi has been set in the X
# resources as a desktop sets it for its scale:
#
#   Xft.dpi 192 (200 %)                      scale 2, the whole run below;
#   Xft.dpi 288 (300 %)                      scale 3, the whole run;
#   Xft.dpi 144 (150 %)                      rounded to scale 2;
#   Xft.dpi 192 and QT_SCALE_FACTOR=1, or 3  the variable's scale wins.
#
# wayland: Weston's output at scale 2 (wayland_session.sh), the whole run.
#
# In every case the strips show at the scale and the program ends with status
# 0; under X the window's client area is exactly the scale times 491 x 475
# pixels. The whole run also types 100 and presses Start, wants whole frames
# of the moving strips, opens File > About, whose notice picture must show
# with each of its pixels a square, closes it with Enter, presses Stop and
# wants the strips still and showing one frame exactly. The program then ends
# by Escape, under Wayland by the close button of the title bar that Qt draws
# at the scale.
set -euo pipefail

[[ $# -eq 3 && $3 =~ ^(x11|wayland)$ ]] || {
    echo "usage: $0 <tarvelo> <check_strips> x11|wayland" >&2
    exit 2
}
program=$(realpath "$1")
checker=$(realpath "$2")
desktop=$3
readonly load_impedance=100 client_width=491 client_height=475

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_session.sh"
if [[ $desktop == x11 ]]; then
    # Room for the window at three times its size, with openbox's frame.
    x_session_start --screen 1600x1600 --dpi 192 e2e-scale-x11 xwininfo import convert cmp
else
    # shellcheck source-path=SCRIPTDIR source=wayland_session.sh
    source "$(dirname "${BASH_SOURCE[0]}")/wayland_session.sh"
    wayland_session_start --scale 2 e2e-scale-wayland import convert cmp
fi

# The X window holds the menu bar above the client area, whose origin the
# strips give: its size and that origin must agree with the scale.
check_window_size() {
    local geometry x y width height
    geometry=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$geometry")
    y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$geometry")
    width=$(awk '/Width:/ { print $2 }' <<<"$geometry")
    height=$(awk '/Height:/ { print $2 }' <<<"$geometry")
    ((ox == x && width == scale * client_width && y + height - oy == scale * client_height &&
        (oy - y) % scale == 0)) ||
        fail "$1: the window is ${width} x ${height} at ($x, $y) with the client origin at" \
            "($ox, $oy); wanted a client area of $((scale * client_width)) x" \
            "$((scale * client_height)) under a menu bar $scale times as high"
}

# run_case <what> <scale> <whole|short> [<variable>=<value>...]: the program,
# started with those variables, at that scale.
run_case() {
    local what=$1 run=$3
    scale=$2
    shift 3
    echo "$what: scale $scale ($(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }') s)"
    program_start "$program" "$checker" "$@"
    [[ $desktop == x11 ]] && check_window_size "$what"
    if [[ $run == whole ]]; then
        focus_load_impedance
        xdotool type --delay 20 "$load_impedance"
        press_start
        rm -f "$work"/strips*.ppm
        poll 5 strips_changed || fail "$what: the strips did not move after Start"
        seen "$what, Start" frame_shown
        open_file_menu
        xdotool key Down Return
        seen "$what, File > About" notice_shown about_has_keyboard
        xdotool key Return
        seen "$what, Enter on the About box" notice_gone dialog_enabled
        press_stop
        seen "$what, Stop" frame_shown
    fi
    if [[ $desktop == wayland ]]; then
        click_title_button close
        program_ended_well "$what: the close button"
    else
        xdotool key Escape
        program_ended_well "$what: Escape"
    fi
}

started=$EPOCHREALTIME
if [[ $desktop == x11 ]]; then
    x_session_set_dpi 192
    run_case "Xft.dpi 192" 2 whole
    run_case "Xft.dpi 192, QT_SCALE_FACTOR=1" 1 short QT_SCALE_FACTOR=1
    run_case "Xft.dpi 192, QT_SCALE_FACTOR=3" 3 short QT_SCALE_FACTOR=3
    x_session_set_dpi 144
    run_case "Xft.dpi 144" 2 short
    x_session_set_dpi 288
    run_case "Xft.dpi 288" 3 whole
else
    run_case "output scale 2" 2 whole
fi
elapsed=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
echo "e2e-scale-$desktop: passed in ${elapsed} s"
