#!/usr/bin/env bash
# shellcheck disable=SC2154 # window: set by find_window (program_session.sh)
# Measures the Windows build running under Wine in a real window, by hand (no
# test runs this), as measure_program.sh measures the Linux one: in a private
# X session (Xvfb and openbox) and a Wine prefix of its own, each run starts
# tarvelo.exe afresh. It reports; it fails only when the program cannot be
# started or driven.
#
#   measure_windows.sh <tarvelo.exe> <check_strips> <tarvelo_frame_watch>
#                      [--runs N] [--seconds S]
#
# check_strips is the Windows build's (build-windows/tests/win32/check_strips),
# tarvelo_frame_watch the Linux build's benchmarks' (bench/tarvelo_frame_watch).
#
# What is measured, per run:
#   first frame  from just before `wine tarvelo.exe` to the first drawing
#            inside the program's window that the X server reports (DAMAGE,
#            seen by tarvelo_frame_watch); Wine's own start-up included;
#   strips   from the same moment to the first screenshot showing the strips;
#   CPU      utime+stime of the program's process (all its threads) and of
#            the prefix's wineserver, over S seconds after start-up, while
#            running (ZL = 100) and after Stop (the pointer then off the
#            window); the X server's as well (the watcher's DAMAGE reports
#            included: it runs throughout, to count the pixels);
#   wake-ups the times the program's threads were switched out, per second;
#   pixels   the screen area the X server saw drawn inside the window while
#            running, per tick of 85 ms: what each tick sends;
#   lateness while running, when each tick's drawing reached the X server
#            inside the strips, against a grid of 85 ms laid through the
#            earliest tick: the median, 90th percentile and largest delay,
#            and the shortest and longest time between two ticks.
set -euo pipefail

usage() {
    echo "usage: $0 <tarvelo.exe> <check_strips> <tarvelo_frame_watch> [--runs N] [--seconds S]" >&2
    exit 2
}
[[ $# -ge 3 ]] || usage
program=$(realpath "$1")
checker=$(realpath "$2")
watcher=$(realpath "$3")
shift 3
runs=3
seconds=10
while [[ $# -gt 0 ]]; do
    [[ $# -ge 2 ]] || usage
    case $1 in
    --runs) runs=$2 ;;
    --seconds) seconds=$2 ;;
    *) usage ;;
    esac
    shift 2
done
readonly tick_ms=85 load_impedance=100

here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/program_session.sh
source "$here/../tests/e2e/program_session.sh"
# shellcheck source-path=SCRIPTDIR source=../tests/win32/wine_prefix.sh
source "$here/../tests/win32/wine_prefix.sh"
x_session_start measure-windows xwininfo import
trap 'wine_prefix_stop; x_session_cleanup' EXIT
wine_prefix_start "$work"
# shellcheck source-path=SCRIPTDIR source=measure_common.sh
source "$here/measure_common.sh"

switches() {
    local task total=0 line
    for task in /proc/"$1"/task/*; do
        while read -r line; do
            [[ $line == *ctxt_switches:* ]] && total=$((total + ${line##*[[:space:]]}))
        done < <(cat "$task/status" 2>/dev/null)
    done
    echo "$total"
}
# The wineserver of this prefix: the one whose environment names it.
# (Debian's is named wineserver64.)
wineserver_pid() {
    local dir
    for dir in /proc/[0-9]*; do
        [[ $(cat "$dir/comm" 2>/dev/null) == wineserver* ]] || continue
        tr '\0' '\n' <"$dir/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" &&
            echo "${dir#/proc/}" && return 0
    done
    return 1
}

results=$work/results
: >"$results"
record() { echo "$1 $2" >>"$results"; }

# measure <phase>: CPU, wake-ups and drawn pixels over $seconds.
measure() {
    local phase=$1 p0 p1 w0 w1 x0 x1 s0 s1 server from to
    server=$(wineserver_pid) || fail "no wineserver for the prefix"
    p0=$(cpu_ticks "$program_pid") w0=$(cpu_ticks "$server") x0=$(cpu_ticks "${pids[0]}")
    s0=$(switches "$program_pid")
    from=$EPOCHREALTIME
    sleep "$seconds"
    to=$EPOCHREALTIME
    p1=$(cpu_ticks "$program_pid") w1=$(cpu_ticks "$server") x1=$(cpu_ticks "${pids[0]}")
    s1=$(switches "$program_pid")
    local percent='BEGIN { printf "%.2f", d * 100 / hz / s }'
    record "$phase.program" "$(awk -v d=$((p1 - p0)) -v s="$seconds" -v hz="$clock_ticks" "$percent")"
    record "$phase.wineserver" "$(awk -v d=$((w1 - w0)) -v s="$seconds" -v hz="$clock_ticks" "$percent")"
    record "$phase.xserver" "$(awk -v d=$((x1 - x0)) -v s="$seconds" -v hz="$clock_ticks" "$percent")"
    record "$phase.wakeups" "$(awk -v d=$((s1 - s0)) -v s="$seconds" 'BEGIN { printf "%.1f", d / s }')"
    # The areas drawn inside the window meanwhile, per tick.
    local x y width height
    read -r x y width height < <(window_geometry)
    record "$phase.pixels_per_tick" "$(awk -v from="$from" -v to="$to" -v x="$x" -v y="$y" \
        -v w="$width" -v h="$height" -v tick="$tick_ms" '
        $1 == "ready" || $1 + 0 < from + 0 || $1 + 0 > to + 0 { next }
        $2 >= x && $2 + $4 <= x + w && $3 >= y && $3 + $5 <= y + h { sum += $4 * $5 }
        END { printf "%.0f", sum / ((to - from) * 1000 / tick) }' "$work/damage.log")"
    [[ $phase == running ]] && tick_timing "$phase" "$from" "$to"
    return 0
}

# tick_timing <phase> <from> <to>: the lateness of the ticks, from the
# drawings inside the strips that the X server reported meanwhile. A tick's
# drawing arrives as a few areas within a millisecond or two; a gap of more
# than 20 ms starts the next tick.
tick_timing() {
    local phase=$1 from=$2 to=$3 figures name value
    figures=$(awk -v from="$from" -v to="$to" -v left=$((ox + 24)) -v top=$((oy + 49)) \
        -v right=$((ox + 426)) -v bottom=$((oy + 401)) -v tick="$tick_ms" '
        $1 == "ready" || $1 + 0 < from + 0 || $1 + 0 > to + 0 { next }
        $2 >= right || $2 + $4 <= left || $3 >= bottom || $3 + $5 <= top { next }
        { t = $1 * 1000; if (n == 0 || t - last > 20) start[n++] = t; last = t }
        END {
            if (n < 3) { print "n/a n/a n/a n/a n/a"; exit }
            least = 1e9
            for (i = 0; i < n; i++) {
                k = int((start[i] - start[0]) / tick + 0.5)
                off[i] = start[i] - start[0] - k * tick
                if (off[i] < least) least = off[i]
            }
            for (i = 0; i < n; i++) late[i] = off[i] - least
            for (i = 1; i < n; i++)
                for (j = i; j > 0 && late[j - 1] > late[j]; j--) { t = late[j]; late[j] = late[j - 1]; late[j - 1] = t }
            shortest = 1e9; longest = 0
            for (i = 1; i < n; i++) {
                gap = start[i] - start[i - 1]
                if (gap < shortest) shortest = gap
                if (gap > longest) longest = gap
            }
            p90 = int(0.9 * (n - 1) + 0.5)
            printf "%.2f %.2f %.2f %.2f %.2f", late[int((n - 1) / 2)], late[p90], late[n - 1], shortest, longest
        }' "$work/damage.log")
    read -ra figures <<<"$figures"
    for name in late_median late_p90 late_max gap_min gap_max; do
        value=${figures[0]}
        figures=("${figures[@]:1}")
        [[ $value == n/a ]] || record "$phase.$name" "$value"
    done
}

strips_seen() {
    program_alive
    screen startup
    "$checker" --origin "$work/startup.ppm" >/dev/null
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for ((run = 1; run <= runs; run++)); do
    echo "measure: run $run of $runs" >&2
    "$watcher" >"$work/damage.log" 2>"$work/watch.log" &
    watch_pid=$!
    pids+=("$watch_pid")
    poll 10 watcher_ready || fail "the frame watcher did not start"

    started=$EPOCHREALTIME
    wine "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    poll 20 find_window || fail "no window captioned Tarvelo"
    poll 10 first_frame_seen || fail "the X server reported no drawing in the program's window"
    record first_frame "$(ms_between "$started" "$first_frame")"
    poll 20 strips_seen || fail "the strips did not appear"
    record strips "$(ms_between "$started" "$EPOCHREALTIME")"
    read -r ox oy < <("$checker" --origin "$work/startup.ppm")

    measure idle
    click "$edit_x" "$edit_y"
    xdotool type --delay 20 "$load_impedance"
    click "$start_x" "$start_y"
    measure running
    click "$start_x" "$start_y"
    # The pointer off the window: over a button, Wine's buttons poll the
    # pointer a hundred times a second (its way of tracking the hover),
    # which Windows does not do.
    xdotool mousemove 0 0
    sleep 1
    measure stopped

    xdotool key Escape
    poll 10 program_gone || fail "Escape did not end the program"
    wait "$program_pid" || true
    kill "$watch_pid" 2>/dev/null || true
    wait "$watch_pid" 2>/dev/null || true
    pids=("${pids[0]}" "${pids[1]}")
done

row() {
    awk -v key="$3" -v label="$1" -v unit="$2" '
        $1 == key { v[n++] = $2 + 0 }
        END {
            if (n == 0) { printf "%-44s %-4s %9s\n", label, unit, "n/a"; exit }
            for (i = 1; i < n; i++)
                for (j = i; j > 0 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
            m = n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2
            printf "%-44s %-4s %9.4g %9.4g %9.4g\n", label, unit, m, v[0], v[n - 1]
        }' "$results"
}
echo
echo "Tarvelo for Windows under $(wine --version 2>/dev/null): $program"
echo "$runs run(s), $seconds s windows, $(nproc) CPUs; load average $load_before before," \
    "$(cut -d' ' -f1-3 /proc/loadavg) after. CPU % is of one CPU."
printf '%-44s %-4s %9s %9s %9s\n' "" "" median min max
row "start-up: wine to first frame drawn" ms first_frame
row "start-up: wine to strips in a screenshot" ms strips
for phase in idle running stopped; do
    case $phase in
    idle) echo "stopped after start-up, $seconds s:" ;;
    running) echo "running (ZL = $load_impedance), $seconds s:" ;;
    stopped) echo "stopped again, $seconds s:" ;;
    esac
    row "  program CPU, utime+stime" "%" "$phase.program"
    row "  program thread wake-ups" "/s" "$phase.wakeups"
    row "  wineserver CPU" "%" "$phase.wineserver"
    row "  X server CPU" "%" "$phase.xserver"
    row "  pixels drawn in the window per tick" "px" "$phase.pixels_per_tick"
    if [[ $phase == running ]]; then
        row "  tick lateness, median" ms "$phase.late_median"
        row "  tick lateness, 90th percentile" ms "$phase.late_p90"
        row "  tick lateness, largest" ms "$phase.late_max"
        row "  time between ticks, shortest" ms "$phase.gap_min"
        row "  time between ticks, longest" ms "$phase.gap_max"
    fi
done
