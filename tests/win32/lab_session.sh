# shellcheck shell=bash
# Tarvelo Lab under Wine in a private X session, for the Windows tests that
# start it: sourced after `set -euo pipefail`, with $reader the path of
# accessibility_reader.exe. Sources program_session.sh (program_ended_well,
# click_close_box, poll, fail), wine_prefix.sh (program_windows for Wine)
# and reader_session.sh; the caller runs x_session_start and
# wine_prefix_start.
#
#   lab_start <launcher>   starts the Lab and waits (60 s at most) for its
#                          window (window), shown with the keyboard, and for
#                          the reader to find its client area on the screen
#                          (ox, oy)
#   views_capture          a capture of the waves' and the Smith chart's
#                          areas, which views_changed compares with the next
#                          (poll it)

lab_session_dir=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=../e2e/program_session.sh
source "$lab_session_dir/../e2e/program_session.sh"
# shellcheck source-path=SCRIPTDIR source=wine_prefix.sh
source "$lab_session_dir/wine_prefix.sh"
# shellcheck source-path=SCRIPTDIR source=reader_session.sh
source "$lab_session_dir/reader_session.sh"

# The views' area in client pixels: the waves' left edge to the Smith
# chart's right one, both views' full height.
readonly lab_views_area=(9 117 715 376)

# xdotool matches names without regard to case: compare the caption exactly.
lab_window_found() {
    program_alive
    local id
    for id in $(xdotool search --onlyvisible --name '^Tarvelo Lab$' 2>/dev/null); do
        # shellcheck disable=SC2034 # window is for the caller
        [[ $(xdotool getwindowname "$id") == "Tarvelo Lab" ]] && window=$id && return 0
    done
    return 1
}

lab_origin_read() {
    program_alive
    read_tree "Tarvelo Lab" origin 2>/dev/null || return 1
    read -r ox oy < <(sed -n 's/^client \(-\?[0-9]*\) \(-\?[0-9]*\)$/\1 \2/p' "$work/origin.txt")
    [[ -n ${ox:-} && -n ${oy:-} ]]
}

# shellcheck disable=SC2034 # ox and oy are for the caller
lab_start() {
    "$1" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    poll 60 lab_window_found || fail "no window captioned Tarvelo Lab"
    poll 10 active_is "$window" || fail "the Lab's window did not get the focus"
    ox="" oy=""
    poll 60 lab_origin_read || fail "the reader did not find the Lab's client area"
    rm -f "$work"/views*.ppm
}

views_capture() {
    program_alive
    local width=$((lab_views_area[2] + 1 - lab_views_area[0]))
    local height=$((lab_views_area[3] + 1 - lab_views_area[1]))
    mv "$work/views.ppm" "$work/views-before.ppm" 2>/dev/null || true
    import -silent -window root \
        -crop "${width}x${height}+$((ox + lab_views_area[0]))+$((oy + lab_views_area[1]))" \
        -depth 8 "ppm:$work/views.ppm"
}
views_changed() {
    views_capture
    [[ -f $work/views-before.ppm ]] && ! cmp -s "$work/views.ppm" "$work/views-before.ppm"
}
views_still() {
    views_capture
    cmp -s "$work/views.ppm" "$work/views-before.ppm"
}
