#!/usr/bin/env bash
# Measures Tarvelo Lab running in a real window, by hand (no test runs this):
# for each lesson, the first frame after the start, and the CPU and wake-ups
# paused after start-up, animating after Start and paused again after Pause.
# Each run starts the program afresh in one private X session (Xvfb and
# openbox, 1024 x 768, as the end-to-end tests), with a session bus as a
# desktop has; the keyboard drives it as a user would (Space on Start/Pause,
# which has the focus). It reports; it fails only when the program cannot be started or
# driven.
#
#   measure_lab.sh <tarvelo-lab> <tarvelo_frame_watch> [--runs N] [--seconds S] [--results <file>]
#
# What is measured, as measure_program.sh measures the classic program:
#   first frame  from just before the fork to the first drawing inside the
#            program's window that the X server reports (tarvelo_frame_watch);
#   CPU      the scheduler's nanosecond clock summed over the threads, over S
#            seconds, as % of one CPU;
#   wake-ups the times the threads were switched out over the same seconds,
#            per second.
# Lesson 2's run ends by itself at 8 T (13.6 s at speed 1): S is at most 12.
# --results keeps the raw "<key> <value>" lines of every run in <file>.
set -euo pipefail

usage() {
    echo "usage: $0 <tarvelo-lab> <tarvelo_frame_watch> [--runs N] [--seconds S]" \
        "[--results <file>]" >&2
    exit 2
}
[[ $# -ge 2 ]] || usage
program=$(realpath "$1")
watcher=$(realpath "$2")
shift 2
runs=3
seconds=10
results_copy=""
while [[ $# -gt 0 ]]; do
    [[ $# -ge 2 ]] || usage
    case $1 in
    --runs) runs=$2 ;;
    --seconds) seconds=$2 ;;
    --results) results_copy=$(realpath -m "$2") ;;
    *) usage ;;
    esac
    shift 2
done
[[ $runs =~ ^[1-9][0-9]*$ && $seconds =~ ^[1-9][0-9]*$ ]] || usage
((seconds <= 12)) || { echo "measure_lab: lesson 2 runs 13.6 s at most: --seconds 12 or less" >&2; exit 2; }
[[ -x $program && -x $watcher ]] || { echo "measure_lab: $program or $watcher is missing" >&2; exit 1; }

# shellcheck source-path=SCRIPTDIR source=../tests/e2e/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/x_session.sh"
x_session_start --screen 1024x768 measure-lab dbus-daemon xwininfo

# shellcheck source-path=SCRIPTDIR source=measure_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/measure_common.sh"
session_bus_start

results="$work/results"
: >"$results"
record() { if [[ -n $2 ]]; then echo "$1 $2" >>"$results"; fi; }

lab_window() {
    program_alive
    local id
    for id in $(xdotool search --onlyvisible --name '^Tarvelo Lab$' 2>/dev/null); do
        [[ $(xdotool getwindowname "$id") == "Tarvelo Lab" ]] && window=$id && return 0
    done
    return 1
}

# measure_window <key>: CPU % and wake-ups per second over $seconds.
measure_window() {
    local ns switches
    program_alive
    thread_counters >"$work/threads.before"
    sleep "$seconds" &
    pids+=($!)
    wait "${pids[-1]}" || true
    unset 'pids[-1]'
    program_alive
    thread_counters >"$work/threads.after"
    read -r ns switches < <(awk '
        NR == FNR { ns[$1] = $2; switches[$1] = $3; next }
        $1 in ns { dn += $2 - ns[$1]; ds += $3 - switches[$1]; next }
        { dn += $2; ds += $3 }
        END { printf "%.0f %.0f\n", dn, ds }' "$work/threads.before" "$work/threads.after")
    record "$1.percent" "$(awk -v d="$ns" -v s="$seconds" 'BEGIN { printf "%.3f", d / 1e7 / s }')"
    record "$1.wakeups" "$(awk -v d="$switches" -v s="$seconds" 'BEGIN { printf "%.1f", d / s }')"
}

ended() { ! kill -0 "$program_pid" 2>/dev/null; }
forget_pid() {
    local pid kept=()
    for pid in "${pids[@]}"; do [[ $pid == "$1" ]] || kept+=("$pid"); done
    pids=("${kept[@]}")
}

for ((run = 1; run <= runs; run++)); do
    for lesson in standing pulses; do
        echo "measure_lab: run $run of $runs, lesson $lesson" >&2
        "$watcher" >"$work/damage.log" 2>"$work/watch.log" &
        watch_pid=$!
        pids+=("$watch_pid")
        poll 10 watcher_ready || fail "the frame watcher did not start"
        started=$EPOCHREALTIME
        "$program" --lesson "$lesson" >"$work/program.log" 2>&1 &
        program_pid=$!
        pids+=("$program_pid")
        poll 10 lab_window || fail "no window captioned Tarvelo Lab"
        poll 10 first_frame_seen || fail "the X server reported no drawing in the window"
        record "$lesson.first_frame" "$(ms_between "$started" "$first_frame")"
        kill "$watch_pid" 2>/dev/null || true
        wait "$watch_pid" 2>/dev/null || true
        forget_pid "$watch_pid"
        sleep 1 # the rest of the start-up

        measure_window "$lesson.paused_start"
        xdotool windowactivate --sync "$window"
        xdotool key space # Start/Pause has the focus
        measure_window "$lesson.running"
        xdotool key space
        sleep 2 # the last tick's paint, and what the press told a screen reader
        measure_window "$lesson.paused"

        xdotool key Escape
        poll 10 ended || { kill "$program_pid"; echo "measure_lab: Escape did not end it" >&2; }
        wait "$program_pid" 2>/dev/null || true
        forget_pid "$program_pid"
    done
done
[[ -z $results_copy ]] || cp "$results" "$results_copy"

median() {
    awk -v key="$1" '
        $1 == key { v[n++] = $2 }
        END {
            if (n == 0) { print "n/a"; exit }
            for (i = 1; i < n; i++)
                for (j = i; j > 0 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
            printf "%.3g\n", n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2
        }' "$results"
}
echo "Tarvelo Lab measured: $program; $runs run(s), $seconds s windows, medians"
for key in first_frame paused_start.percent paused_start.wakeups running.percent \
    running.wakeups paused.percent paused.wakeups; do
    printf '%-28s %10s %10s\n' "$key" "$(median "standing.$key")" "$(median "pulses.$key")"
done
