#!/usr/bin/env bash
# Measures the running program as a native Wayland client, beside the floor of
# Qt's own Wayland path: tarvelo_qt_floor, the smallest Qt Widgets program
# that repaints a 402 x 352 area (the strips') every 85 ms, in a window of
# the main dialog's size. Both run in one
# private Weston session (tests/e2e/wayland_session.sh: Weston with its pixman
# renderer, its output a window of a private X server, whose test input
# reaches Weston as a real keyboard and pointer). It reports; it fails only
# when a program cannot be started or driven.
#
#   measure_wayland.sh <tarvelo> <tarvelo_qt_floor> [--runs N] [--seconds S]
#                      [--check-strips <check_strips>] [--results <file>]
#
# Each run starts each program afresh and measures, over S seconds:
#   CPU       the scheduler's nanosecond clock summed over the threads, as a
#             percentage of one CPU: Tarvelo running (ZL = 100) and after
#             Stop; the floor repainting, and a second floor that never
#             repaints (--stopped);
#   wake-ups  the times the threads were switched out, per tick (85 ms), over
#             all threads and for the main thread alone;
#   memory    PSS (/proc/<pid>/smaps_rollup), the process's fair share of the
#             pages it shares, and its private memory (pages no other
#             process maps), at the end of the running window;
#   Weston    the compositor's CPU over the same windows (utime+stime).
# Once, after the runs: each program running with WAYLAND_DEBUG=1, counting
# per tick the requests it sends (surface attaches, damage rectangles and
# their area, frame callbacks, commits, round trips) and the events it gets
# (frame callbacks done, buffers released). --results keeps the raw
# "<key> <value>" lines of every run in <file>.
set -euo pipefail

usage() {
    echo "usage: $0 <tarvelo> <tarvelo_qt_floor> [--runs N] [--seconds S]" \
        "[--check-strips <check_strips>] [--results <file>]" >&2
    exit 2
}
[[ $# -ge 2 ]] || usage
program=$(realpath "$1")
floor=$(realpath "$2")
shift 2
runs=3
seconds=10
checker=$(realpath -m "$(dirname "$program")/../tests/e2e/check_strips")
results_copy=""
while [[ $# -gt 0 ]]; do
    [[ $# -ge 2 ]] || usage
    case $1 in
    --runs) runs=$2 ;;
    --seconds) seconds=$2 ;;
    --check-strips) checker=$(realpath -m "$2") ;;
    --results) results_copy=$(realpath -m "$2") ;;
    *) usage ;;
    esac
    shift 2
done
[[ $runs =~ ^[1-9][0-9]*$ && $seconds =~ ^[1-9][0-9]*$ ]] || usage
for file in "$program" "$floor" "$checker"; do
    [[ -x $file ]] || { echo "measure: $file is not a program" >&2; exit 1; }
done

readonly load_impedance=100
readonly tick_ms=85

# shellcheck source-path=SCRIPTDIR source=../tests/e2e/program_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/program_session.sh"
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/wayland_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/wayland_session.sh"
wayland_session_start measure-wayland import cmp dbus-daemon
compositor_pid=${pids[-1]}

# shellcheck source-path=SCRIPTDIR source=measure_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/measure_common.sh"
# A session bus, as a desktop has.
session_bus_start

results="$work/results"
: >"$results"
record() { echo "$1 $2" >>"$results"; }

# measure_window <key>: CPU and wake-ups of $program_pid over $seconds.
measure_window() {
    local key=$1 ns switches main_switches c0 c1
    program_alive
    c0=$(cpu_ticks "$compositor_pid")
    thread_counters >"$work/threads.before"
    sleep "$seconds" &
    pids+=($!)
    wait "${pids[-1]}" || true
    unset 'pids[-1]'
    program_alive
    thread_counters >"$work/threads.after"
    c1=$(cpu_ticks "$compositor_pid")
    # A thread that ended took its counts along; one that started counts whole.
    read -r ns switches main_switches < <(awk -v main="$program_pid" '
        NR == FNR { ns[$1] = $2; sw[$1] = $3; next }
        { d = $3 - ($1 in sw ? sw[$1] : 0); dn += $2 - ($1 in ns ? ns[$1] : 0); ds += d
          if ($1 == main) dm = d }
        END { printf "%.0f %.0f %.0f\n", dn, ds, dm }' "$work/threads.before" "$work/threads.after")
    local ticks=$((seconds * 1000 / tick_ms))
    record "$key.percent" "$(awk -v d="$ns" -v s="$seconds" 'BEGIN { printf "%.3f", d / 1e7 / s }')"
    record "$key.wakeups_per_tick" "$(awk -v d="$switches" -v t="$ticks" 'BEGIN { printf "%.2f", d / t }')"
    record "$key.main_wakeups_per_tick" \
        "$(awk -v d="$main_switches" -v t="$ticks" 'BEGIN { printf "%.2f", d / t }')"
    record "$key.threads" "$(wc -l <"$work/threads.after")"
    record "$key.compositor_percent" "$(awk -v d=$((c1 - c0)) -v s="$seconds" -v hz="$clock_ticks" \
        'BEGIN { printf "%.2f", d * 100 / hz / s }')"
}

pss_kib() { awk '$1 == "Pss:" { print $2 }' "/proc/$program_pid/smaps_rollup"; }
# Pages no other process maps: unlike PSS, not lowered by what else runs.
private_kib() {
    awk '$1 ~ /^Private_(Clean|Dirty):$/ { s += $2 } END { print s }' "/proc/$program_pid/smaps_rollup"
}

# The floor says when it has painted once; a missing line is a failure.
floor_start() { # <log> <argument>...
    local log=$1
    shift
    env -u DISPLAY "$floor" "$@" >"$log" 2>"$log.err" &
    program_pid=$!
    pids+=("$program_pid")
    floor_painted() { program_alive && grep -q '^painted' "$log"; }
    poll 10 floor_painted || fail "the floor program did not paint"
    # Start-up goes on for a while after the first paint (configure, the
    # accessibility bridge): a second of animation, or of rest, first.
    if [[ ${1:-} == --stopped ]]; then
        poll 10 floor_at_rest || fail "the stopped floor program did not come to rest"
    else
        sleep 1
    fi
}
floor_switches() { thread_counters | awk '{ s += $3 } END { print s }'; }
floor_at_rest() {
    local before
    before=$(floor_switches)
    sleep 0.5
    [[ $(floor_switches) == "$before" ]]
}
program_stop() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    unset 'pids[-1]'
}

tarvelo_running() { # [<variable>=<value>...]
    program_start "$program" "$checker" "$@"
    focus_load_impedance
    xdotool type --delay 20 "$load_impedance"
    click "$start_x" "$start_y"
    poll 5 strips_changed || fail "the strips did not move after Start"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for ((run = 1; run <= runs; run++)); do
    echo "measure: Wayland run $run of $runs" >&2
    tarvelo_running
    measure_window tarvelo.running
    record tarvelo.pss_kib "$(pss_kib)"
    record tarvelo.private_kib "$(private_kib)"
    click "$start_x" "$start_y"
    rm -f "$work"/strips*.ppm
    poll 5 strips_still || fail "the strips kept changing after Stop"
    measure_window tarvelo.stopped
    xdotool key Escape
    program_ended_well Escape

    floor_start "$work/floor.log"
    measure_window floor.running
    record floor.pss_kib "$(pss_kib)"
    record floor.private_kib "$(private_kib)"
    program_stop
    floor_start "$work/floor.log" --stopped
    measure_window floor.stopped
    program_stop
done

# Requests and events per tick, from WAYLAND_DEBUG's log over one window.
protocol_window() { # <key> <log>
    local key=$1 log=$2 from to
    from=$(wc -l <"$log")
    sleep "$seconds"
    to=$(wc -l <"$log")
    sed -n "$((from + 1)),${to}p" "$log" | awk -v key="$key" -v ticks=$((seconds * 1000 / tick_ms)) '
        / -> / { requests++ }
        /\] [a-z_0-9]+@[0-9]+\.[a-z_]+\(/ && !/ -> / { events++ }
        / -> wl_surface@[0-9]+\.attach\(/ { attach++ }
        / -> wl_surface@[0-9]+\.damage(_buffer)?\(/ {
            damage++; a = $0; sub(/.*\(/, "", a); split(a, v, /[,) ]+/); area += v[3] * v[4] }
        / -> wl_surface@[0-9]+\.frame\(/ { frame++ }
        / -> wl_surface@[0-9]+\.commit\(/ { commit++ }
        / -> wl_display@1\.sync\(/ { sync++ }
        /\] wl_callback@[0-9]+\.done\(/ { frame_done++ }
        /\] wl_buffer@[0-9]+\.release\(/ { release++ }
        END {
            n = split("requests events attach damage area frame commit sync frame_done release", k, " ")
            split(requests + 0 " " events + 0 " " attach + 0 " " damage + 0 " " area + 0 " " \
                  frame + 0 " " commit + 0 " " sync + 0 " " frame_done + 0 " " release + 0, c, " ")
            for (i = 1; i <= n; i++) printf "%s.protocol.%s %.2f\n", key, k[i], c[i] / ticks
        }' >>"$results"
}
echo "measure: Wayland protocol, once" >&2
tarvelo_running WAYLAND_DEBUG=1
protocol_window tarvelo "$work/program.log"
xdotool key Escape
program_ended_well Escape
WAYLAND_DEBUG=1 floor_start "$work/floor-debug.log"
protocol_window floor "$work/floor-debug.log.err"
program_stop

# row <label> <unit> <key> [<divisor>]: the median and range of a key over the runs.
row() {
    awk -v label="$1" -v unit="$2" -v key="$3" -v divisor="${4:-1}" '
        $1 == key { v[n++] = $2 / divisor }
        END {
            if (n == 0) { printf "%-44s %-5s %9s\n", label, unit, "n/a"; exit }
            for (i = 1; i < n; i++)
                for (j = i; j > 0 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
            m = n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2
            printf "%-44s %-5s %9.4g %9.4g %9.4g\n", label, unit, m, v[0], v[n - 1]
        }' "$results"
}

echo
echo "Tarvelo and the Qt floor under Wayland: $program"
echo "$runs run(s), $seconds s windows, $(nproc) CPUs; load average $load_before before," \
    "$(cut -d' ' -f1-3 /proc/loadavg) after. CPU % is of one CPU; a tick is $tick_ms ms."
printf '%-44s %-5s %9s %9s %9s\n' "" "" median min max
for who in tarvelo floor; do
    echo "$who:"
    row "  CPU running" "%" "$who.running.percent"
    row "  wake-ups running, all threads" "/tick" "$who.running.wakeups_per_tick"
    row "  wake-ups running, main thread" "/tick" "$who.running.main_wakeups_per_tick"
    row "  threads" "" "$who.running.threads"
    row "  CPU stopped" "%" "$who.stopped.percent"
    row "  wake-ups stopped, all threads" "/tick" "$who.stopped.wakeups_per_tick"
    row "  PSS running" "MiB" "$who.pss_kib" 1024
    row "  private memory running" "MiB" "$who.private_kib" 1024
    row "  Weston's CPU while it runs" "%" "$who.running.compositor_percent"
    for item in requests events attach damage area frame commit sync frame_done release; do
        row "  protocol per tick: $item" "" "$who.protocol.$item"
    done
done
if [[ -n $results_copy ]]; then cp "$results" "$results_copy"; fi
