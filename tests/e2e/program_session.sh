# shellcheck shell=bash
# The program in a private X session, for the end-to-end scripts that start it,
# drive it and end it more than once. Sourced after `set -euo pipefail`; sources
# x_session.sh, whose x_session_start the caller runs first. The same works in
# a Wayland session (wayland_session.sh, sourced after this file) but for
# frame_of and click_close_box, which are the X window manager's; that file
# adds the checks which ask the compositor (dialog_disabled among them).
#
# At a scale above 1 (a high-density screen; set scale before program_start)
# each client pixel is a square of scale x scale screen pixels.
#
#   program_start <tarvelo> <check_strips> [<variable>=<value>...]
#       starts the program, with those variables, and waits (program_start_seconds,
#       30 unless set) for its window (window, under X) and for
#       the strips to hold still on screen, which gives the client origin in
#       screen pixels (ox, oy);
#   click <x> <y>                 a click at a client pixel of the main dialog;
#   focus_load_impedance          the keyboard focus to the load impedance box;
#   open_file_menu                Alt+F, and under Wayland until the menu shows;
#   press_start                   clicks Start, noting the time and the frame
#                                 counter, so that frame_shown knows which
#                                 frames can be on screen from then on;
#   press_stop                    clicks Stop and waits for the strips to
#                                 hold still;
#   ticks_shown <n>               polls captures (10 s at most) until the
#                                 strips show the frame of the n-th tick since
#                                 Start, or a later one;
#   strips_changed / strips_still a capture of the strips' area differs from
#                                 the one before / equals it (poll them);
#   frame_of <window>             prints the window manager's frame around it;
#   click_close_box <window>      clicks the close button in its frame's title;
#   program_ended_well <how>      waits for the program to end by itself, with
#                                 status 0 and no window of it left (under
#                                 Wayland: no strips on screen);
#   seen <when> <check>...        polls captures of the screen (20 s at most)
#                                 until every check holds on one of them, or
#                                 fails naming the first that did not; a check
#                                 is a function given the capture's path:
#     frame_shown                 the strips show one frame of the waves for
#                                 $load_impedance exactly, one that the
#                                 counter can have reached since press_start
#                                 (not before the last frame seen, and at
#                                 most one tick per 85 ms since the press);
#     notice_shown / notice_gone  the About box's notice picture shows
#                                 exactly once (at the scale) / does not;
#     about_has_keyboard          the About box has the keyboard, so that
#                                 keys meant for it do not reach the main
#                                 dialog;
#     dialog_enabled              the main dialog's labels are drawn enabled.

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
program_session_notice=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../res/notice.bmp")

# Client-area pixels of the controls (they do not move with the window).
# shellcheck disable=SC2034 # for the caller
readonly edit_x=70 edit_y=26    # the load impedance box, 45..96 x 16..36
# shellcheck disable=SC2034 # for the caller
readonly start_x=388 start_y=23 # the Start/Stop button, 342..435 x 10..36
# The strips' area in client pixels: left, top, right and bottom, inclusive.
readonly strips_area=(24 49 425 400)
: "${scale:=1}"
# How long program_start waits for the window, and again for the strips.
: "${program_start_seconds:=30}"

# shellcheck disable=SC2034 # window, ox and oy are for the caller
program_start() {
    program_checker=$2
    local launch=(env "${@:3}")
    if [[ $session_display == wayland ]]; then
        # A native Wayland client, with no X display to fall back on.
        launch=(env -u DISPLAY "${@:3}")
    fi
    "${launch[@]}" "$1" >"$work/program.log" 2>&1 &
    program_pid=$!
    # The frame counter starts at 1; no press yet.
    frame_counter=1 frames_from=""
    pids+=("$program_pid")
    # A busy machine can take many seconds to start a Qt program.
    if [[ $session_display == x11 ]]; then
        poll "$program_start_seconds" find_window || fail "no window captioned Tarvelo"
    fi
    # The same origin twice in a row: the window has been placed and painted.
    program_origin=""
    poll "$program_start_seconds" program_origin_settled || fail "the strips did not appear"
    read -r ox oy <<<"$program_origin"
    rm -f "$work"/strips*.ppm
}

program_origin_settled() {
    program_alive
    screen origin
    local now
    now=$("$program_checker" --scale "$scale" --origin "$work/origin.ppm") || return 1
    [[ $now == "$program_origin" ]] && return 0
    program_origin=$now
    return 1
}

# No --sync: it would wait for a motion that does not come when the pointer is
# already there; the server handles the move and the click in order anyway.
# At a scale, the middle of the pixel's square. Under Wayland the press waits
# for the compositor to draw its pointer there (pointer_click).
click() {
    local x=$((ox + scale * $1 + scale / 2)) y=$((oy + scale * $2 + scale / 2))
    if [[ $session_display == wayland ]]; then
        pointer_click "$x" "$y"
    else
        xdotool mousemove "$x" "$y" click 1
    fi
}

# The load impedance box takes the keyboard focus: under X a click into it;
# under Wayland Tab from Start, which has the focus as the dialog opens, once
# the compositor has handed the dialog the keyboard (keys before it are lost).
# The click is not what a test is for there, and a place in the box would be
# judged by the text cursor's picture, not the arrow's (pointer_click).
focus_load_impedance() {
    if [[ $session_display == wayland ]]; then
        seen "before Tab to the load impedance box" keyboard_back
        xdotool key Tab
    else
        click "$edit_x" "$edit_y"
    fi
}

# Alt+F: the File menu opens. Under Wayland the keys are held until the menu
# shows: the menu's popup asks the compositor for a grab with the serial of
# the F key's press, and Weston refuses it (the popup is dismissed at once
# and the keys after it reach the dialog) when a later key event, such as
# Alt's release, came first, as on a busy machine with the keys of a chord
# sent together. Its first item, Accumulate, is drawn over client pixels 2..40
# x 20..45, where the dialog has nothing black.
open_file_menu() {
    if [[ $session_display != wayland ]]; then
        xdotool key alt+f
        return
    fi
    xdotool keydown alt keydown f
    seen "Alt+F" file_menu_shown
    xdotool keyup f keyup alt
}
file_menu_shown() {
    [[ $(convert "$1" -crop "$((scale * 39))x$((scale * 26))+$((ox + scale * 2))+$((oy + scale * 20))" \
        +repage -colorspace Gray -format '%[fx:minima]' info:) == 0 ]]
}

# Times in microseconds.
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# The counter stands at frame_counter when Start is pressed, and each tick
# after it draws the next frame. The program's timer falls due on whole
# milliseconds of its clock, 85 ms apart from the press on, and a late tick is
# not made up, so k ticks take more than 85 k - 1 ms: that bounds the frame
# from above, and a counter that skips or runs ahead shows a frame beyond it.
# (Still strips do not say when the program took the Stop, so the bound keeps
# growing with the time of the capture after it too: loose, never wrong.)
press_start() {
    frames_base=$frame_counter frames_seen=$((frame_counter + 1))
    frames_from=$(now_us)
    click "$start_x" "$start_y"
}
press_stop() {
    click "$start_x" "$start_y"
    rm -f "$work"/strips*.ppm
    poll 5 strips_still || fail "the strips kept changing after Stop"
    frame_counter=0
}

# "<first>-<last>": the frames the strips can show in a capture just taken.
# The program's clock is the monotonic one, this the wall clock, which time
# synchronisation may slow by up to 0.05 %: a tenth of a percent more covers it.
frames_possible() {
    local elapsed=$(($(now_us) - frames_from))
    echo "$frames_seen-$((frames_base + (elapsed + elapsed / 1000 + 2000) / 85000))"
}

ticks_shown() {
    ticks_least=$((frames_base + $1))
    seen_unmet="" seen_detail=""
    poll 10 seen_all frame_shown_from_least ||
        fail "tick $1 was not seen: $seen_unmet did not hold${seen_detail:+: $seen_detail}"
}
frame_shown_from_least() {
    frame_shown "$1" || return 1
    ((frames_seen >= ticks_least)) || { seen_detail="frame $frames_seen" && return 1; }
}

# Only the strips' area is captured: nothing else there moves, and a box
# over part of it (About) holds still.
strips_capture() {
    program_alive
    local left=$((scale * strips_area[0])) top=$((scale * strips_area[1]))
    local width=$((scale * (strips_area[2] + 1) - left)) height=$((scale * (strips_area[3] + 1) - top))
    mv "$work/strips.ppm" "$work/strips-before.ppm" 2>/dev/null || true
    import -silent -window root -crop "${width}x${height}+$((ox + left))+$((oy + top))" \
        -depth 8 "ppm:$work/strips.ppm"
}
strips_changed() {
    strips_capture
    [[ -f $work/strips-before.ppm ]] && ! cmp -s "$work/strips.ppm" "$work/strips-before.ppm"
}
strips_still() {
    strips_capture
    cmp -s "$work/strips.ppm" "$work/strips-before.ppm"
}

frame_of() {
    local root frame=$1 parent
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -children -id "$frame" | awk '/Parent window id:/ { print $4 }') &&
        [[ -n $parent && $parent != "$root" ]]; do
        frame=$parent
    done
    echo "$frame"
}

# The window manager's active window is the given one.
active_is() { [[ $(xprop -root _NET_ACTIVE_WINDOW) == *" $(printf '0x%x' "$1")" ]]; }

# openbox draws each title bar button as a small square window of its own in
# the frame; the close button is the rightmost one shown in the title bar.
# The click waits for the window to be active, as a user's would be: openbox
# gives it the focus as it maps it, and a click that came during that would
# first have to focus and raise it.
click_close_box() {
    local frame frame_y title id size x y best="" best_x=-1
    poll 5 active_is "$1" || fail "the window $1 did not get the focus"
    frame=$(frame_of "$1")
    frame_y=$(xwininfo -id "$frame" | awk '/Absolute upper-left Y:/ { print $4 }')
    # _NET_FRAME_EXTENTS: left, right, top, bottom; the top one holds the title bar.
    title=$(xprop -id "$1" _NET_FRAME_EXTENTS | awk -F'[=,]' '{ print $4 + 0 }')
    # Tree lines end in "<w>x<h>+<x>+<y>  +<screen x>+<screen y>".
    while read -r id size x y; do
        ((size >= 6 && y >= frame_y && y + size <= frame_y + title && x > best_x)) || continue
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        best=$((x + size / 2))" "$((y + size / 2))
        best_x=$x
    done < <(xwininfo -tree -id "$frame" | awk '$1 ~ /^0x/ {
        split($(NF - 1), g, /[x+]/); split($NF, at, /[+]/)
        if (g[1] == g[2]) print $1, g[1], at[2], at[3] }')
    [[ -n $best ]] || fail "no close button in the title bar of window $1"
    read -r x y <<<"$best"
    # The pointer first, then the click once the server has it there.
    xdotool mousemove "$x" "$y"
    poll 5 pointer_at "$x" "$y" || fail "the pointer did not reach the close button"
    xdotool click 1
}
pointer_at() { [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]]; }

# The program's windows that the window manager still manages; with no
# window manager, any of its windows on the root.
program_windows() {
    local id ids
    if [[ -n $x_session_window_manager ]]; then
        ids=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*')
    else
        ids=$(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }')
    fi
    for id in $ids; do
        [[ $(xprop -id "$id" WM_CLASS 2>/dev/null) == *'"tarvelo"'* ]] && echo "$id"
    done
    return 0
}

program_windowless() { [[ -z $(program_windows) ]]; }

program_gone() { ! kill -0 "$program_pid" 2>/dev/null; }

# A crash or a signal shows as a status other than 0 (128 + the signal).
program_ended_well() {
    poll 10 program_gone || fail "$1 did not end the program"
    local status=0
    wait "$program_pid" || status=$?
    unset 'pids[-1]'
    ((status == 0)) || fail "$1: the program ended with status $status"
    if [[ $session_display == wayland ]]; then
        # The compositor lets go of a client's surfaces when it disconnects.
        poll 5 program_strips_gone || fail "$1: the program's window is left on screen"
    else
        # The window manager lets go of the windows as their destruction reaches it.
        poll 5 program_windowless || fail "$1: a window of the program is left"
    fi
}

program_strips_gone() {
    screen gone
    ! "$program_checker" --scale "$scale" --origin "$work/gone.ppm" >/dev/null
}

seen() {
    local when=$1
    shift
    seen_unmet="" seen_detail=""
    # A capture and its checks take a second or more on a busy machine at a
    # scale: room for several.
    poll 20 seen_all "$@" || fail "$when: $seen_unmet did not hold${seen_detail:+: $seen_detail}"
}

seen_all() {
    program_alive
    screen checked
    local check
    for check in "$@"; do
        "$check" "$work/checked.ppm" || {
            seen_unmet=$check
            return 1
        }
    done
}

# shellcheck disable=SC2154 # load_impedance is the caller's
frame_shown() {
    local frames=()
    [[ -n ${frames_from:-} ]] && frames=(--frames "$(frames_possible)")
    "$program_checker" --scale "$scale" "${frames[@]}" "$1" "$load_impedance" \
        >"$work/frame.txt" 2>&1 || { seen_detail=$(<"$work/frame.txt") && return 1; }
    # The counter never goes back while the animation runs.
    [[ -z ${frames_from:-} ]] ||
        frames_seen=$(sed -n 's/.*the strips show frame \([0-9]*\) exactly.*/\1/p' "$work/frame.txt")
}

notice_shown() {
    [[ -f $work/notice.ppm ]] || convert "$program_session_notice" -depth 8 "ppm:$work/notice.ppm"
    notice_at=$("$program_checker" --scale "$scale" --find "$1" "$work/notice.ppm")
}
notice_gone() { ! notice_shown "$1"; }

# The box shows before the window manager or compositor has given it the
# keyboard. Under X that is the active window; under Wayland, Qt draws the
# caption of the window with the keyboard in black (grey otherwise), the
# About box's 120 to 220 pixels right of its notice's left edge and 158 to
# 144 above its top (notice_shown found the notice in the same capture).
about_has_keyboard() {
    if [[ $session_display == x11 ]]; then
        local about
        about=$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*$') &&
            [[ $(xprop -id "$about" WM_NAME) == *'"About Tarvelo"' ]]
        return
    fi
    local notice_x notice_y
    [[ -n ${notice_at:-} ]] || return 1
    read -r notice_x notice_y <<<"$notice_at"
    [[ $(convert "$1" \
        -crop "$((scale * 100))x$((scale * 14))+$((notice_x + scale * 120))+$((notice_y - scale * 158))" \
        +repage -colorspace Gray -format '%[fx:minima]' info:) == 0 ]]
}

# Four labels far apart, "<name>:<x> <y> <width> <height>" in
# client pixels, out of the File menu's reach. Enabled, a label has black
# pixels; drawn disabled, none.
readonly dialog_labels=("V+:443 91 21 16" "V-:443 218 20 20" "Zo:42 419 21 13" "Vmax:381 419 30 16")
label_black() { # <capture> <x> <y> <width> <height>
    [[ $(convert "$1" \
        -crop "$((scale * $4))x$((scale * $5))+$((ox + scale * $2))+$((oy + scale * $3))" \
        +repage -colorspace Gray -format '%[fx:minima]' info:) == 0 ]]
}
# shellcheck disable=SC2086 # a label's rectangle is four words
dialog_enabled() {
    local label
    for label in "${dialog_labels[@]}"; do
        label_black "$1" ${label#*:} || { seen_detail="${label%%:*} is drawn disabled" && return 1; }
    done
}
