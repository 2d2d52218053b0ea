#!/usr/bin/env bash
# Starting and stopping a hundred times leaves memory flat: in a private X
# session (Xvfb alone), type 100, then click Start/Stop for ten cycles
# to warm up and a hundred more, each running for about a tick. Read once
# stopped after the warm-up and after the hundred cycles, these may grow by
# at most: the program's resident memory (VmRSS) and its anonymous part (the
# heap), 1 MiB each; what the X server holds for the program (X-Resource
# extension), 10 resources and 1 MiB. Escape then ends the program with
# status 0 and leaves no window.
#
# The bounds: a page or two of malloc's slack is noise, and the headless
# scenarios run under LeakSanitizer for small leaks. What only the real window
# can show is a leak of what is drawn or of X resources: the client surface is
# 491 x 492 x 4 bytes, about 1 MiB, a strip's pixels over 100 KiB, so keeping
# one per cycle would pass 1 MiB within ten cycles; a resource kept per cycle
# makes a hundred. The X server's own resident memory is not bounded: the
# screenshots that watch the strips move it by a megabyte or more either way.
#
#   run_e2e_memory.sh <tarvelo> <check_strips> [--cycles N]
set -euo pipefail

usage() {
    echo "usage: $0 <tarvelo> <check_strips> [--cycles N]" >&2
    exit 2
}
[[ $# -eq 2 || $# -eq 4 ]] || usage
program=$(realpath "$1")
checker=$(realpath "$2")
cycles=100
if [[ $# -eq 4 ]]; then
    [[ $3 == --cycles && $4 =~ ^[1-9][0-9]*$ ]] || usage
    cycles=$4
fi
readonly warm_up=10 bound_kib=1024 bound_resources=10 load_impedance=100

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_session.sh"
# No window manager: openbox holds each press on a client window in a
# passive grab until it has focused and raised it, and on a busy machine
# loses one of two presses 20 ms apart (Qt's input log, with
# QT_LOGGING_RULES=qt.qpa.input.events=true, shows 18 of the 19 presses of a
# round of cycles; with no window manager, 30 rounds of 19 all arrive). What
# is measured here is the program's own memory and X resources.
x_session_start --no-window-manager e2e-memory xwininfo import cmp xrestop

program_start "$program" "$checker"
click "$edit_x" "$edit_y"
xdotool type --delay 20 "$load_impedance"

# cycles <n>: n - 1 quick cycles from one xdotool (Start, a tick's time of 85
# ms or a little more, Stop), then one that waits to see the strips move and
# then hold still, showing a frame that the counter can have reached: a lost
# click would leave the animation running, or never start it. (xdotool's click waits 100 ms afterwards unless told otherwise.)
cycles() {
    local quick=() i
    for ((i = 1; i < $1; i++)); do
        quick+=(click --delay 0 1 sleep 0.09 click --delay 0 1 sleep 0.02)
    done
    if ((${#quick[@]} > 0)); then
        xdotool mousemove $((ox + start_x)) $((oy + start_y)) "${quick[@]}"
        frame_counter=0 # as each Stop leaves it
    fi
    press_start
    # Twelve ticks, about a second: long against the captures around it, so
    # that a counter running ahead of the clock shows.
    ticks_shown 12
    press_stop
}

# "<VmRSS> <RssAnon>" of a process, in KiB.
resident_kib() {
    awk '$1 == "VmRSS:" { rss = $2 } $1 == "RssAnon:" { anon = $2 } END { print rss, anon }' \
        "/proc/$1/status"
}

# "<resources> <bytes>": what the X server holds for the connection that
# made a window (windows, pixmaps, GCs, ...), from the X-Resource extension;
# fails if the server lists no such client. The client is the one whose
# resource IDs the window's ID falls in: with no window manager to set it,
# xrestop knows no process ID.
x_resources() {
    local base mask count bytes
    while read -r base mask count bytes; do
        (((${1} & ~mask) == base)) && echo "$count $bytes" && return 0
    done < <(xrestop -b -m 1 | awk '
        function flush() { if (base != "") print base, mask, count + 0, bytes + 0 }
        /^[0-9]+ - / { flush(); base = mask = bytes = ""; count = 0; next }
        $1 == "res_base" { base = $NF; next }
        $1 == "res_mask" { mask = $NF; next }
        /total bytes/ { gsub(/[^0-9]/, "", $NF); bytes = $NF; next }
        !/bytes/ { count += $NF }
        END { flush() }')
    return 1
}

cycles "$warm_up"
read -r rss_before anon_before <<<"$(resident_kib "$program_pid")"
xres=$(x_resources "$window") || fail "the X server lists no client of the program"
read -r xres_before xbytes_before <<<"$xres"

cycles "$cycles"
read -r rss_after anon_after <<<"$(resident_kib "$program_pid")"
xres=$(x_resources "$window") || fail "the X server lists no client of the program"
read -r xres_after xbytes_after <<<"$xres"

# The frozen picture is exactly one frame of the waves: the ticks drew.
screen stopped
frame_shown "$work/stopped.ppm" ||
    fail "the strips show no frame that the last Start can have reached: $(<"$work/frame.txt")"

echo "after $warm_up and after $((warm_up + cycles)) start/stop cycles:"
report() { printf '  %-30s %8d %8d %8d %s\n' "$1" "$2" "$3" $(($3 - $2)) "${4:-}"; }
printf '  %-30s %8s %8s %8s\n' "" before after growth
report "program resident (VmRSS)" "$rss_before" "$rss_after" KiB
report "program anonymous (RssAnon)" "$anon_before" "$anon_after" KiB
report "X resources of the program" "$xres_before" "$xres_after"
report "X resource bytes" "$xbytes_before" "$xbytes_after" bytes
((rss_after - rss_before <= bound_kib)) ||
    fail "the program's resident memory grew by more than $bound_kib KiB"
((anon_after - anon_before <= bound_kib)) || fail "the program's heap grew by more than $bound_kib KiB"
((xres_after - xres_before <= bound_resources)) ||
    fail "the program holds more than $bound_resources more X resources"
((xbytes_after - xbytes_before <= bound_kib * 1024)) ||
    fail "the program's X resources grew by more than $bound_kib KiB"

xdotool key Escape
program_ended_well Escape
echo "e2e-memory: passed"
