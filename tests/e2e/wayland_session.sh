# shellcheck shell=bash
# A private Wayland session in which the program runs as a native Wayland
# client, as on a Wayland desktop. Sourced after `set -euo pipefail`; sources
# x_session.sh.
#
#   wayland_session_start [--scale <n>] <name> [<tool>...]
#
# starts a private X server without a window manager and in it Weston, the
# reference compositor, with its X11 back end: Weston's output is one X window
# at the screen's top-left corner. X's test input (xdotool) then reaches Weston
# as a real keyboard and pointer, which it hands to its clients as any
# compositor does, and a capture of the X screen holds the compositor's own
# pixels. WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland are exported; DISPLAY
# stays for the tools, and program_start takes it away from the program.
# --scale gives the output that scale, as a desktop set to 200 % does.
# Everything started ends with the session, as in x_session.sh.

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

wayland_session_start() {
    # shellcheck disable=SC2034 # read by program_session.sh
    scale=1
    if [[ $1 == --scale ]]; then
        scale=$2
        shift 2
    fi
    # The output in the compositor's own (logical) pixels: room for the main
    # window, with its title bar, wherever the shell places it.
    local width=700 height=600
    x_session_start --screen "$((width * scale))x$((height * scale))" --no-window-manager \
        "$@" weston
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
    weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman \
        --shell=desktop-shell.so --socket="$WAYLAND_DISPLAY" --width="$width" --height="$height" \
        --scale="$scale" --log="$work/weston.log" 2>"$work/weston-stderr.log" &
    pids+=($!)
    export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
    poll 10 wayland_session_ready || fail "Weston did not start"
    # Weston draws the pointer into its output, and so into every capture: it
    # rests in the bottom right corner, where no strip can be.
    # shellcheck disable=SC2034 # read by program_session.sh
    pointer_rest=(mousemove $((width * scale - 1)) $((height * scale - 1)))
    xdotool "${pointer_rest[@]}"
}

# The compositor listens, and its output window is on the X screen.
wayland_session_ready() {
    kill -0 "${pids[-1]}" 2>/dev/null || fail "Weston ended"
    [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] &&
        xdotool search --onlyvisible --classname '^weston' >/dev/null 2>&1
}

# Qt draws the window's title bar itself, 30 logical pixels high above the
# menu bar, with its buttons at the right: click_title_button close|minimize
# clicks one of the main dialog's, by its place relative to the client area.
#
# Qt's title bar acts on a press and a release that it both sees over the
# button. The click waits for what that needs: the compositor has activated
# the window (its caption is drawn black), and the pointer, moved there
# first, shows over the button. Weston draws the pointer over a client's
# surface only once the client has set its cursor on the pointer's entry, so
# by then the program has seen the pointer arrive, before the press comes.
click_title_button() {
    local x
    case $1 in
    close) x=477 ;;
    minimize) x=430 ;;
    *) fail "no title bar button $1" ;;
    esac
    # shellcheck disable=SC2154 # ox, oy from program_start
    title_button_at=($((ox + scale * x)) $((oy - scale * 33)))
    seen "before the title bar's $1 button" keyboard_back
    title_button_capture "$work/button-away.ppm"
    xdotool mousemove "${title_button_at[@]}"
    poll 5 pointer_on_title_button || fail "the pointer did not show over the $1 button"
    xdotool click 1 "${pointer_rest[@]}"
}

# The button's surroundings; the pointer's picture lies below and right of
# its tip.
title_button_capture() {
    program_alive
    import -silent -window root \
        -crop "$((scale * 24))x$((scale * 24))+$((title_button_at[0] - scale * 4))+$((title_button_at[1] - scale * 4))" \
        -depth 8 "ppm:$1"
}
pointer_on_title_button() {
    title_button_capture "$work/button-pointed.ppm"
    ! cmp -s "$work/button-pointed.ppm" "$work/button-away.ppm"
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
