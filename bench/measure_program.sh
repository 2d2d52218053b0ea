#!/usr/bin/env bash
# Measures the running program in a real window, by hand (no test runs this):
# start-up time, CPU while stopped, running and stopped again, and memory.
# Each run starts the program afresh in one private X session (Xvfb and
# openbox, as the end-to-end test), and the table gives the median and range
# over the runs. It reports; it fails only when the program cannot be started
# or driven.
#
#   measure_program.sh <tarvelo> [--runs N] [--seconds S] [--check-strips <check_strips>]
#                      [--frame-watch <tarvelo_frame_watch>] [--floor <tarvelo_qt_floor>]
#                      [--results <file>]
#
# What is measured:
#   first frame  from just before the fork to the first drawing inside the
#            program's window that the X server reports (its DAMAGE
#            extension, seen by tarvelo_frame_watch on the root window), as
#            the watcher received it: the program's whole window, drawn once;
#   mapped   from just before the fork to the MapNotify of the window manager's
#            frame around the program's window (the window becomes viewable),
#            as an event watcher on the root window received it;
#   strips   from the same moment to the end of the first screenshot in which
#            check_strips finds the three strips; screenshots take a while, so
#            the moment lies up to "uncertainty" before that;
#   CPU      utime+stime (/proc/<pid>/stat, whole clock ticks) and the
#            scheduler's nanosecond clock summed over the threads, over S
#            seconds: after start-up, after typing 100 and Start, after Stop;
#   wake-ups the times the program's threads were switched out over the same
#            S seconds (voluntary and not), per second: none means no timer;
#            with the threads that started or ended meanwhile;
#   memory   VmHWM and VmRSS from /proc/<pid>/status, and PSS and private
#            memory from /proc/<pid>/smaps_rollup, at the end of a run;
#   floor    with --floor, in each run the CPU and wake-ups of
#            tarvelo_qt_floor, the smallest Qt Widgets program repainting the
#            strips' area every 85 ms, as Qt sets it up by default: the floor
#            of Qt's own X11 path, beside measure_wayland.sh's under Wayland.
# With perf and a CPU that counts them, also instructions while running.
# The session has a D-Bus session bus, as a desktop has: without one, Qt's
# accessibility support would try to start a bus daemon at start-up.
# --results keeps the raw "<key> <value>" lines of every run in <file>.
#
# check_strips, built with the tests, finds the client origin as in the
# end-to-end test (the X window's origin is not the client's: the menu bar);
# it and tarvelo_frame_watch, built with the benchmarks, are looked for in the
# program's build tree.
set -euo pipefail

usage() {
    echo "usage: $0 <tarvelo> [--runs N] [--seconds S] [--check-strips <check_strips>]" \
        "[--frame-watch <tarvelo_frame_watch>] [--floor <tarvelo_qt_floor>] [--results <file>]" >&2
    exit 2
}
[[ $# -ge 1 ]] || usage
program=$(realpath "$1")
shift
runs=3
seconds=10
checker=$(realpath -m "$(dirname "$program")/../tests/e2e/check_strips")
watcher=$(realpath -m "$(dirname "$program")/../bench/tarvelo_frame_watch")
results_copy=""
floor=""
while [[ $# -gt 0 ]]; do
    [[ $# -ge 2 ]] || usage
    case $1 in
    --runs) runs=$2 ;;
    --seconds) seconds=$2 ;;
    --check-strips) checker=$(realpath -m "$2") ;;
    --frame-watch) watcher=$(realpath -m "$2") ;;
    --floor) floor=$(realpath -m "$2") ;;
    --results) results_copy=$(realpath -m "$2") ;;
    *) usage ;;
    esac
    shift 2
done
[[ $runs =~ ^[1-9][0-9]*$ && $seconds =~ ^[1-9][0-9]*$ ]] || usage
[[ -x $program ]] || { echo "measure: $program is not a program" >&2; exit 1; }
[[ -z $floor || -x $floor ]] || { echo "measure: $floor is not a program" >&2; exit 1; }
[[ -x $checker ]] || {
    echo "measure: no check_strips at $checker; build the tests or pass --check-strips" >&2
    exit 1
}
[[ -x $watcher ]] || {
    echo "measure: no tarvelo_frame_watch at $watcher; build the benchmarks or pass" \
        "--frame-watch" >&2
    exit 1
}

readonly load_impedance=100
# Client-area pixels of the controls (they do not move with the window).
readonly edit_x=70 edit_y=26    # the load impedance box, 45..96 x 16..36
readonly start_x=388 start_y=23 # the Start/Stop button, 342..435 x 10..36

# shellcheck source-path=SCRIPTDIR source=../tests/e2e/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/x_session.sh"
x_session_start measure xev stdbuf import cmp dbus-daemon xwininfo

# shellcheck source-path=SCRIPTDIR source=measure_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/measure_common.sh"
session_bus_start

# Instructions only where the CPU's counters are reachable (often not in a VM).
perf_works=false
if command -v perf >/dev/null &&
    perf stat -x, -e instructions -- true 2>&1 >/dev/null | grep -q '^[0-9]'; then
    perf_works=true
fi

# Results, "<key> <value>" a line; the table takes the median and range of each key.
results="$work/results"
: >"$results"
record() {
    if [[ -n $2 ]]; then echo "$1 $2" >>"$results"; fi
}

# The root window's structure events (windows created, reparented, mapped),
# each line stamped with the time it arrived: polling with xdotool costs a
# process and a connection each time, far coarser than the start-up itself.
stamp_lines() {
    local line
    while IFS= read -r line; do echo "$EPOCHREALTIME $line"; done
}
stdbuf -oL xev -root -event substructure -event property \
    > >(stamp_lines >"$work/events.log") 2>"$work/xev.log" &
pids+=($!)
# Watching once a root property it sets shows up.
xev_ready() { grep -q _TARVELO_MEASURE "$work/events.log"; }
watch_ready() {
    xprop -root -f _TARVELO_MEASURE 8s -set _TARVELO_MEASURE ready
    poll 1 xev_ready
}
poll 10 watch_ready || fail "xev did not start"

# Prints the stamp and client of the first frame mapped since $started: the
# window manager reparents a new client into a frame, then maps the frame.
frame_mapped() {
    # Header lines: "<stamp> MapNotify event, ..."; the next line names the windows.
    awk -v after="$started" '
        $1 + 0 < after + 0 { next }
        $3 == "event," { type = $2; stamp = $1; next }
        type == "ReparentNotify" && $6 == "parent" { client[$7] = $5 }
        type == "MapNotify" && $4 == "window" && ($5 in client) {
            sub(",", "", client[$5]); print stamp, client[$5]; exit
        }' "$work/events.log"
}
mapped=""
map_seen() {
    program_alive
    mapped=$(frame_mapped)
    [[ -n $mapped ]]
}

# poll_timed <key> <since> <command...>: runs the command until it succeeds
# and records when that attempt ended, in ms after $started, and how long
# before that the last failing one began, or <since>: the moment lies between.
poll_timed() {
    local key=$1 before=$2 deadline=$((SECONDS + 10)) attempt seen
    shift 2
    while attempt=$EPOCHREALTIME && ! "$@"; do
        ((SECONDS < deadline)) || return 1
        before=$attempt
        sleep 0.01 # leaves the starting program a CPU
    done
    seen=$EPOCHREALTIME
    record "$key" "$(ms_between "$started" "$seen")"
    record "$key.uncertainty" "$(ms_between "$before" "$seen")"
}

# The strips in a screenshot: check_strips finds them and the client origin.
origin=""
strips_seen() {
    program_alive
    screen origin
    origin=$("$checker" --origin "$work/origin.ppm")
}
# The window has been placed and painted once the origin holds still.
origin_settled() {
    local before=$origin
    strips_seen && [[ $origin == "$before" ]]
}

# Running, the picture changes from one capture to the next; stopped, it holds.
picture_changed() {
    program_alive
    mv "$work/now.ppm" "$work/before.ppm" 2>/dev/null || true
    screen now
    [[ -f $work/before.ppm ]] && ! cmp -s "$work/now.ppm" "$work/before.ppm"
}
picture_still() {
    program_alive
    mv "$work/now.ppm" "$work/before.ppm" 2>/dev/null || true
    screen now
    cmp -s "$work/now.ppm" "$work/before.ppm"
}

# measure_window <phase>: the program's CPU and wake-ups, and the X server's
# CPU, over $seconds; while running, with perf, the program's instructions.
measure_window() {
    local phase=$1 t0 x0 t1 x1 ns switches started_threads ended_threads
    program_alive
    t0=$(cpu_ticks "$program_pid")
    x0=$(cpu_ticks "${pids[0]}")
    thread_counters >"$work/threads.before"
    # In the background, so that an interrupt ends the script at once.
    if [[ $phase == running && $perf_works == true ]]; then
        perf stat -x, -o "$work/perf.csv" -e instructions -p "$program_pid" -- sleep "$seconds" &
    else
        sleep "$seconds" &
    fi
    pids+=($!)
    wait "${pids[-1]}" || true # a failed count leaves its row n/a
    unset 'pids[-1]'
    if [[ -f $work/perf.csv ]]; then
        record "$phase.instructions" "$(awk -F, -v s="$seconds" \
            '$3 ~ /instructions/ && $1 ~ /^[0-9]/ { printf "%.1f", $1 / s / 1e6 }' "$work/perf.csv")"
        rm "$work/perf.csv"
    fi
    program_alive
    t1=$(cpu_ticks "$program_pid")
    x1=$(cpu_ticks "${pids[0]}")
    thread_counters >"$work/threads.after"
    # A thread that ended took its counts along (utime+stime keeps its CPU): so
    # differences of the threads there before and after, all of a new one's,
    # and a count of both kinds.
    read -r ns switches started_threads ended_threads < <(awk '
        NR == FNR { ns[$1] = $2; switches[$1] = $3; next }
        $1 in ns { dn += $2 - ns[$1]; ds += $3 - switches[$1]; delete ns[$1]; next }
        { dn += $2; ds += $3; started++ }
        END { for (t in ns) ended++; printf "%.0f %.0f %d %d\n", dn, ds, started, ended }
    ' "$work/threads.before" "$work/threads.after")
    record "$phase.cpu_ticks_ms" $(((t1 - t0) * 1000 / clock_ticks))
    record "$phase.cpu_ns_ms" "$(awk -v d="$ns" 'BEGIN { printf "%.3f", d / 1e6 }')"
    record "$phase.percent" "$(awk -v d="$ns" -v s="$seconds" 'BEGIN { printf "%.3f", d / 1e7 / s }')"
    record "$phase.wakeups" "$(awk -v d="$switches" -v s="$seconds" 'BEGIN { printf "%.1f", d / s }')"
    record "$phase.threads_started" "$started_threads"
    record "$phase.threads_ended" "$ended_threads"
    record "$phase.server_percent" "$(awk -v d=$((x1 - x0)) -v s="$seconds" -v hz="$clock_ticks" \
        'BEGIN { printf "%.2f", d * 100 / hz / s }')"
}

ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# The frame watcher, started afresh for each run.
watch_pid=""
start_watcher() {
    "$watcher" >"$work/damage.log" 2>"$work/watch.log" &
    watch_pid=$!
    pids+=("$watch_pid")
    poll 10 watcher_ready || fail "the frame watcher did not start"
}
stop_watcher() {
    kill "$watch_pid" 2>/dev/null || true
    wait "$watch_pid" 2>/dev/null || true
    local pid kept=()
    for pid in "${pids[@]}"; do [[ $pid == "$watch_pid" ]] || kept+=("$pid"); done
    pids=("${kept[@]}")
}
click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for ((run = 1; run <= runs; run++)); do
    echo "measure: run $run of $runs" >&2
    rm -f "$work"/*.ppm

    # The watcher sees all drawing on the screen: it runs only until the
    # first frame, so that it costs nothing while the program is measured.
    start_watcher
    started=$EPOCHREALTIME
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")

    # Start-up: the frame's map from the events, the first frame from the
    # watcher, then the strips from screenshots, which cannot show them
    # before the map.
    poll 10 map_seen || fail "no window was mapped"
    read -r map_stamp client <<<"$mapped"
    record mapped "$(ms_between "$started" "$map_stamp")"
    poll 10 find_window || fail "no window captioned Tarvelo"
    [[ $(printf '0x%x' "$window") == "$client" ]] ||
        fail "the window mapped first ($client) is not the program's ($window)"
    poll 10 first_frame_seen || fail "the X server reported no drawing in the program's window"
    record first_frame "$(ms_between "$started" "$first_frame")"
    stop_watcher
    poll_timed painted "$map_stamp" strips_seen || fail "the strips did not appear"
    poll 10 origin_settled || fail "the window did not settle"
    read -r ox oy <<<"$origin"

    measure_window idle

    click "$edit_x" "$edit_y"
    xdotool type --delay 20 "$load_impedance"
    click "$start_x" "$start_y"
    poll 5 picture_changed || fail "the strips did not move after Start"
    rm -f "$work"/*.ppm
    measure_window running

    click "$start_x" "$start_y"
    poll 5 picture_still || fail "the strips kept changing after Stop"
    rm -f "$work"/*.ppm
    measure_window stopped

    record peak_kib "$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$program_pid/status")"
    record rss_kib "$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$program_pid/status")"
    record pss_kib "$(awk '$1 == "Pss:" { print $2 }' "/proc/$program_pid/smaps_rollup")"
    record private_kib "$(awk '$1 ~ /^Private_(Clean|Dirty):$/ { s += $2 } END { print s }' \
        "/proc/$program_pid/smaps_rollup")"

    xdotool key Escape
    if poll 10 ended; then
        status=0
        wait "$program_pid" || status=$?
        ((status == 0)) || echo "measure: the program ended with status $status" >&2
    else
        echo "measure: Escape did not end the program; ending it" >&2
        kill "$program_pid"
        wait "$program_pid" || true
    fi
    unset 'pids[-1]'

    if [[ -n $floor ]]; then
        "$floor" >"$work/floor.log" 2>&1 &
        program_pid=$!
        pids+=("$program_pid")
        floor_painted() { program_alive && grep -q '^painted' "$work/floor.log"; }
        poll 10 floor_painted || fail "the floor program did not paint"
        sleep 1 # the rest of its start-up
        measure_window floor
        kill "$program_pid"
        wait "$program_pid" || true
        unset 'pids[-1]'
    fi
done

# row <label> <unit> <key> [<divisor>]: the median and range of a key over the runs.
row() {
    awk -v label="$1" -v unit="$2" -v key="$3" -v divisor="${4:-1}" '
        $1 == key { v[n++] = $2 / divisor }
        END {
            if (n == 0) { printf "%-42s %-4s %9s\n", label, unit, "n/a"; exit }
            for (i = 1; i < n; i++) # a handful of values: insertion sort (mawk has no asort)
                for (j = i; j > 0 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
            m = n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2
            printf "%-42s %-4s %9.4g %9.4g %9.4g\n", label, unit, m, v[0], v[n - 1]
        }' "$results"
}

echo
echo "Tarvelo measured: $program"
echo "$runs run(s), $seconds s windows, $(nproc) CPUs; load average $load_before before," \
    "$(cut -d' ' -f1-3 /proc/loadavg) after. CPU % is of one CPU."
printf '%-42s %-4s %9s %9s %9s\n' "" "" median min max
row "start-up: exec to first frame drawn" ms first_frame
row "start-up: exec to window mapped" ms mapped
row "start-up: exec to strips in a screenshot" ms painted
row "  uncertainty (earlier capture or map)" ms painted.uncertainty
for phase in idle running stopped; do
    case $phase in
    idle) echo "stopped after start-up, $seconds s:" ;;
    running) echo "running (ZL = $load_impedance), $seconds s:" ;;
    stopped) echo "stopped again, $seconds s:" ;;
    esac
    row "  CPU, utime+stime" ms "$phase.cpu_ticks_ms"
    row "  CPU, scheduler clock" ms "$phase.cpu_ns_ms"
    row "  CPU" "%" "$phase.percent"
    row "  thread wake-ups" "/s" "$phase.wakeups"
    row "  threads started" "" "$phase.threads_started"
    row "  threads ended" "" "$phase.threads_ended"
    row "  X server CPU, utime+stime" "%" "$phase.server_percent"
    if [[ $phase == running ]]; then
        if [[ $perf_works == true ]]; then
            row "  instructions" "M/s" running.instructions
        else
            echo "  instructions: not measured (perf cannot count them here)"
        fi
    fi
done
if [[ -n $floor ]]; then
    echo "the Qt floor (tarvelo_qt_floor) repainting, $seconds s:"
    row "  CPU" "%" floor.percent
    row "  thread wake-ups" "/s" floor.wakeups
fi
row "memory: peak resident (VmHWM)" MiB peak_kib 1024
row "memory: resident at the end (VmRSS)" MiB rss_kib 1024
row "memory: PSS at the end (smaps_rollup)" MiB pss_kib 1024
row "memory: private at the end (smaps_rollup)" MiB private_kib 1024
if [[ -n $results_copy ]]; then cp "$results" "$results_copy"; fi
