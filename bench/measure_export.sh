#!/usr/bin/env bash
# Measures tarvelo-export: frames exported per second (the whole client area
# into a GIF, at scale 1 and 2), from the CPU time of an export of N frames
# less that of a one-frame export (start-up), and what one period's GIF
# weighs. Prints "key value" lines; each rate is the median of the runs.
#
#   measure_export.sh <tarvelo-export> [--runs N] [--frames N]
set -euo pipefail

exporter=$(realpath "$1")
shift
runs=3
frames=600
while [[ $# -ge 2 ]]; do
    case $1 in
    --runs) runs=$2 ;;
    --frames) frames=$2 ;;
    *) echo "usage: $0 <tarvelo-export> [--runs N] [--frames N]" >&2; exit 2 ;;
    esac
    shift 2
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-export-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The CPU seconds (user + system) of one export.
cpu_of() {
    local TIMEFORMAT='%3U %3S' times
    times=$({ time "$exporter" --load 100 "$@" -o "$work/out.gif" >/dev/null 2>&1; } 2>&1)
    awk '{ printf "%.3f\n", $1 + $2 }' <<<"$times"
}
median() { sort -g | awk '{ v[n++] = $1 } END { print n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2 }'; }

for scale in 1 2; do
    for ((run = 0; run < runs; run++)); do
        startup=$(cpu_of --frames 1 --scale "$scale")
        long=$(cpu_of --frames "$frames" --scale "$scale")
        awk -v a="$long" -v b="$startup" -v n="$frames" 'BEGIN { printf "%.0f\n", (n - 1) / (a - b) }'
    done | median | sed "s/^/frames_per_second.scale$scale /"
    "$exporter" --load 100 --scale "$scale" -o "$work/period.gif" >/dev/null 2>&1
    echo "period_gif_bytes.scale$scale $(stat -c %s "$work/period.gif")"
done
