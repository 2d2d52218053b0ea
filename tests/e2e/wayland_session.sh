# shellcheck shell=bash
# A private Wayland session in which the program runs as a native Wayland
# client, as on a Wayland desktop. Sourced after `set -euo pipefail`; sources
# x_session.sh.
#
#   wayland_session_start [--scale <n>] [--output <w>x<h>] <name> [<tool>...]
#
# starts a private X server without a window manager and in it Weston, the
# reference compositor, with its X11 back end: Weston's output is one X window
# at the screen's top-left corner. X's test input (xdotool) then reaches Weston
# as a real keyboard and pointer, which it hands to its clients as any
# compositor does, and a capture of the X screen holds the compositor's own
# pixels. WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland are exported; DISPLAY
# stays for the tools, and program_start takes it away from the program.
# --scale gives the output that scale, as a desktop set to 200 % does;
# --output its size in the compositor's own (logical) pixels, 700 x 600
# unless told, room for the classic dialog with its title bar wherever the
# shell places it.
# Everything started ends with the session, as in x_session.sh. The session
# lines Weston's pointer up with the X pointer (pointer_line_up); clicks then
# go through pointer_click, which presses once Weston draws its pointer where
# the click is meant.

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

wayland_session_start() {
    # shellcheck disable=SC2034 # read by program_session.sh
    scale=1
    # shellcheck disable=SC2034 # also read once the session has started
    output_width=700 output_height=600
    while [[ $1 == --* ]]; do
        case $1 in
        --scale) scale=$2 && shift 2 ;;
        --output) output_width=${2%x*} output_height=${2#*x} && shift 2 ;;
        *) echo "wayland_session_start: unknown option $1" >&2 && exit 2 ;;
        esac
    done
    x_session_start --screen "$((output_width * scale))x$((output_height * scale))" --no-window-manager \
        "$@" weston weston-debug import convert compare
    # shellcheck disable=SC2034 # read by program_session.sh
    session_display=wayland

    # No panel, a plain background, no on-screen keyboard, no idle lock and
    # no animations: the screen holds still but for the program. (Weston
    # fades the whole screen in at its start and a closed window out, by
    # default: a window fading out stays on screen after its program ended.)
    cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
panel-position=none
background-color=0xff000000
animation=none
close-animation=none
startup-animation=none
focus-animation=none

[input-method]
path=
INI
    WAYLAND_DISPLAY=tarvelo-wayland
    # --debug: the scene graph, for what is shown over the main dialog
    # (surfaces_over_main_window).
    weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --debug \
        --shell=desktop-shell.so --socket="$WAYLAND_DISPLAY" --width="$output_width" --height="$output_height" \
        --scale="$scale" --log="$work/weston.log" 2>"$work/weston-stderr.log" &
    pids+=($!)
    export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
    poll 10 wayland_session_ready || fail "Weston did not start"
    # Weston draws the pointer into its output, and so into every capture: it
    # rests in the bottom right corner, where no window can be (the shell
    # places a window wholly inside the output, short of its last column and
    # row).
    pointer_rest=(mousemove $((output_width * scale - 1)) $((output_height * scale - 1)))
    pointer_line_up
}

# Weston's X11 back end hands on the X pointer's moves as relative motion
# only, and its output covers the whole X screen, which the X pointer so never
# enters anew: Weston's pointer starts where Weston puts it and keeps its
# distance from the X pointer for ever. A move to the top left corner and then
# to the bottom right one pushes it against both edges on the way, after which
# the two are in step; a move into the middle of the empty screen confirms it.
pointer_line_up() {
    xdotool mousemove 0 0 "${pointer_rest[@]}"
    pointer_move_to $((output_width * scale / 2)) $((output_height * scale / 2))
    xdotool "${pointer_rest[@]}"
}

# pointer_click <x> <y>: a click at that screen pixel, pressed once Weston
# draws the pointer there. Over a client's surface Weston draws it only once
# the client has set its cursor on the pointer's entry, so the program has
# then seen the pointer arrive, and the press goes where it is meant.
pointer_click() {
    pointer_move_to "$1" "$2"
    xdotool click 1 "${pointer_rest[@]}"
}

# pointer_move_to <x> <y>: the X pointer moves there from its rest, and Weston
# draws its pointer there within 5 s, or the test fails. The place is judged
# on what the move changed around it: an arrow's picture begins at its tip,
# which the cursor themes put up to 5 pixels above and left of the hot spot
# (at a scale, that many squares), and a picture that begins further away or
# is cut off at the edge of the surroundings is elsewhere.
pointer_move_to() {
    poll 5 pointer_at_rest || fail "Weston did not draw the pointer at rest in the bottom right corner"
    pointer_target=("$1" "$2")
    pointer_capture "$work/pointer-away.ppm"
    xdotool mousemove "$1" "$2"
    pointer_seen=""
    poll 5 pointer_drawn_at_target ||
        fail "Weston did not draw the pointer at ($1, $2): ${pointer_seen:-nothing changed there}"
}

# The target's surroundings, 8 pixels above and left of it and 24 below and
# right, where the arrow's picture lies; nothing of the program's that moves
# is that close to what the tests click.
pointer_capture() {
    import -silent -window root \
        -crop "$((scale * 32))x$((scale * 32))+$((pointer_target[0] - scale * 8))+$((pointer_target[1] - scale * 8))" \
        -depth 8 "ppm:$1"
}

pointer_drawn_at_target() {
    # Before the first program starts, while the session lines the pointer up,
    # no program is there to have ended.
    [[ -z ${program_pid:-} ]] || program_alive
    pointer_capture "$work/pointer-there.ppm"
    # White where the two captures differ, framed in black for the trim.
    local same=0 changed x y
    compare -metric AE -fuzz 0 -compose src -highlight-color white -lowlight-color black \
        "$work/pointer-away.ppm" "$work/pointer-there.ppm" "ppm:$work/pointer-moved.ppm" 2>/dev/null ||
        same=$?
    ((same == 1)) || return 1
    changed=$(convert "$work/pointer-moved.ppm" -bordercolor black -border 1 -format '%@' info:)
    [[ $changed =~ ^[1-9][0-9]*x[1-9][0-9]*\+([0-9]+)\+([0-9]+)$ ]] || return 1
    # Back to screen pixels (less the frame), as offsets from the target.
    x=$((BASH_REMATCH[1] - 1 - scale * 8)) y=$((BASH_REMATCH[2] - 1 - scale * 8))
    pointer_seen="what the move changed begins at ($((pointer_target[0] + x)), $((pointer_target[1] + y)))"
    ((x >= -scale * 5 && x <= scale * 3 && y >= -scale * 5 && y <= scale * 3))
}

# Only the pointer can draw in the output's bottom right corner, which is
# otherwise the background's black.
pointer_at_rest() {
    [[ $(import -silent -window root \
        -crop "$((scale * 4))x$((scale * 4))+$((output_width * scale - scale * 4))+$((output_height * scale - scale * 4))" \
        -colorspace Gray -format '%[fx:maxima]' info:) != 0 ]]
}

# The compositor listens, and its output window is on the X screen.
wayland_session_ready() {
    kill -0 "${pids[-1]}" 2>/dev/null || fail "Weston ended"
    [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] &&
        xdotool search --onlyvisible --classname '^weston' >/dev/null 2>&1
}

# Qt draws the window's title bar itself, 30 logical pixels high above the
# menu bar, with its buttons at the right: click_title_button close|minimize
# clicks one of the main dialog's, by its place relative to the client area,
# once the compositor has activated the window (its caption is drawn black),
# as a user's click would come.
click_title_button() {
    local x
    case $1 in
    close) x=477 ;;
    minimize) x=430 ;;
    *) fail "no title bar button $1" ;;
    esac
    seen "before the title bar's $1 button" keyboard_back
    # shellcheck disable=SC2154 # ox, oy from program_start
    pointer_click $((ox + scale * x)) $((oy - scale * 33))
}

# A check for seen (program_session.sh): a box of the program's that has just
# opened (the help message box) has the keyboard, so that keys meant for it do
# not reach the main dialog. Weston shows a box before it hands it the
# keyboard. Qt draws the title bar buttons of the window with the keyboard in
# black and those of others in grey: with the main dialog's close button
# painted over, its close button as keyboard_back last saw it (black) must
# show once more, the box's.
box_has_keyboard() {
    [[ -f $work/close-button.ppm ]] || fail "box_has_keyboard: keyboard_back has not held yet"
    local size=$((scale * 12)) x y
    read -r x y <<<"$(main_close_button_at)"
    convert "$1" -fill black -draw "rectangle $x,$y $((x + size - 1)),$((y + size - 1))" \
        "ppm:$work/others.ppm"
    # shellcheck disable=SC2154 # program_checker from program_start
    "$program_checker" --find "$work/others.ppm" "$work/close-button.ppm" >/dev/null
}

# "<x> <y>": the top left corner of the main dialog's close button's cross.
main_close_button_at() {
    # shellcheck disable=SC2154 # ox, oy from program_start
    echo "$((ox + scale * 471)) $((oy - scale * 39))"
}

# A check for seen (program_session.sh): the main dialog has the keyboard.
# Qt draws the caption of an active window in black, of an inactive one in
# grey. The compositor hands the keyboard back a moment after a box of the
# program's closes; keys typed before then are lost.
keyboard_back() {
    [[ $(convert "$1" \
        -crop "$((scale * 190))x$((scale * 14))+$((ox + scale * 150))+$((oy - scale * 40))" \
        +repage -colorspace Gray -format '%[fx:minima]' info:) == 0 ]] || return 1
    # The close button as drawn for the window with the keyboard, for box_has_keyboard.
    local x y
    read -r x y <<<"$(main_close_button_at)"
    convert "$1" -crop "$((scale * 12))x$((scale * 12))+$x+$y" +repage "ppm:$work/close-button.ppm"
}

# A check for seen (program_session.sh): the main dialog takes no input while a
# box of its is open: its labels (dialog_labels) are drawn disabled. Only those
# that nothing covers are judged, since a box's grey face hides a label and
# its text may lie where one was; with none left to judge, the check fails.
# shellcheck disable=SC2034,SC2086,SC2154 # seen reads seen_detail; a label's rectangle is four words; dialog_labels from program_session.sh
dialog_disabled() {
    local label rectangle judged=0 over
    over=$(surfaces_over_main_window) ||
        { seen_detail="the compositor's scene graph holds no main dialog" && return 1; }
    for label in "${dialog_labels[@]}"; do
        rectangle=${label#*:}
        covered $rectangle <<<"$over" && continue
        label_black "$1" $rectangle && { seen_detail="${label%%:*} is drawn enabled" && return 1; }
        judged=$((judged + 1))
    done
    ((judged > 0)) || { seen_detail="a box covers every label" && return 1; }
}

# covered <x> <y> <width> <height>: the label's rectangle, in client pixels,
# meets one of the rectangles read from the input.
covered() {
    # shellcheck disable=SC2154 # ox, oy from program_start
    local left=$((ox + scale * $1)) top=$((oy + scale * $2))
    local right=$((left + scale * $3)) bottom=$((top + scale * $4)) x1 y1 x2 y2
    while read -r x1 y1 x2 y2; do
        ((left < x2 && x1 < right && top < y2 && y1 < bottom)) && return 0
    done
    return 1
}

# "<left> <top> <right> <bottom>" lines in screen pixels, right and bottom
# exclusive: what the compositor shows above the main dialog's window (the
# program's boxes and menus, the pointer), from its scene graph, which lists
# the views from the top. Fails unless the main dialog's window is there.
surfaces_over_main_window() {
    weston-debug scene-graph 2>/dev/null | awk -v pid="$program_pid" -v scale="$scale" '
        /^\tView / && index($0, "PID " pid ",") && index($0, "top-level window '"'"'Tarvelo'"'"' of") { found = 1 }
        /^\t\tposition: / && !found {
            gsub(/[(),]|->/, " ")
            print $2 * scale, $3 * scale, $4 * scale, $5 * scale
        }
        END { exit !found }'
}
