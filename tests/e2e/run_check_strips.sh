#!/usr/bin/env bash
# check_strips on pictures whose frame is known: tarvelo-export renders the
# window after five ticks (frame 6) for load 100, the client area and the
# strips alone, also at scale 2. The frame check must name frame 6, accept
# it in a range that holds it, and fail in one that does not, as it must for
# a counter that skips or runs ahead; a range given wrongly is bad usage.
#
#   run_check_strips.sh <check_strips> <tarvelo-export>
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 <check_strips> <tarvelo-export>" >&2; exit 2; }
checker=$(realpath "$1")
exporter=$(realpath "$2")
command -v convert >/dev/null || {
    echo "check-strips: convert is missing; scripts/deps.sh --test installs it" >&2
    exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-check-strips.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "check-strips: $*" >&2 && exit 1; }

# expect <status> <words in the output> <check_strips arguments...>
expect() {
    local want=$1 words=$2 status=0
    shift 2
    "$checker" "$@" >"$work/out.txt" 2>&1 || status=$?
    ((status == want)) || fail "check_strips $*: status $status, not $want: $(<"$work/out.txt")"
    grep -qF -- "$words" "$work/out.txt" || fail "check_strips $*: no \"$words\" in: $(<"$work/out.txt")"
}

export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$exporter" --load 100 --frames 5 -o "$work/client.png"
"$exporter" --load 100 --frames 5 --strips -o "$work/strips.png"
"$exporter" --load 100 --frames 5 --scale 2 -o "$work/scaled.png"
for picture in client strips scaled; do
    convert "$work/$picture.png" -depth 8 "ppm:$work/$picture.ppm"
done

for picture in client strips; do
    shot=$work/$picture.ppm
    expect 0 "the strips show frame 6 exactly" "$shot" 100
    expect 0 "the strips show frame 6 exactly" --frames 6-6 "$shot" 100
    expect 0 "the strips show frame 6 exactly" --frames 2-17 "$shot" 100
    # A counter two ticks ahead, or one that skipped: frame 6 lies beyond.
    expect 1 "the strips show frame(s) 6 " --frames 2-4 "$shot" 100
    # (The picture recurs: frames 607 apart differ by a hair's breadth of phase.)
    expect 1 "only frames 7 to 600 can be on screen" --frames 7-600 "$shot" 100
    # Another load's frames are not these.
    expect 1 "the strips show no frame exactly" "$shot" 101
done
expect 0 "the strips show frame 6 exactly" --scale 2 --frames 6-6 "$work/scaled.ppm" 100
expect 1 "only frames 1 to 5" --frames 1-5 --scale 2 "$work/scaled.ppm" 100

# A range given wrongly.
for range in 5-3 0-3 3-20003 3 3- -3 a-b 1-2-3; do
    expect 1 "the frames must" --frames "$range" "$work/client.ppm" 100
done
expect 1 "--frames goes with the frame check alone" --frames 1-9 --origin "$work/client.ppm"
echo "check-strips: passed"
