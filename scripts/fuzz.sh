#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and runs each one for a while,
# starting from freshly written seeds. Fails when a target finds a crash, a
# leak or a timeout. See fuzz/README.md.
#
#   scripts/fuzz.sh [seconds per target] [--work DIR] [-- libFuzzer options...]
#   scripts/fuzz.sh --fixed [--work DIR]
#
# --fixed runs each target for a set number of inputs from a set random seed
# instead of for a time, so that a run finds the same on every machine, fast
# or slow: that is what scripts/test.sh runs.
#
# Without --work the inputs live in a new directory under /tmp, removed again
# when nothing was found; with --work DIR they stay there, and the corpus each
# target grows is picked up again by the next run with the same DIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

seconds=10
fixed=0
work=
extra=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --work) work=$2; shift 2 ;;
        --fixed) fixed=1; shift ;;
        --) shift; extra=("$@"); break ;;
        *) seconds=$1; shift ;;
    esac
done

"$root/scripts/deps.sh" --test
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVELO_FUZZ=ON -DTARVELO_WERROR=ON -DTARVELO_BUILD_TESTS=OFF -DTARVELO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target tarvelo_fuzz

keep=1
if [[ -z "$work" ]]; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-tarvelo.XXXXXX")
    keep=0
fi
mkdir -p "$work"
work=$(cd "$work" && pwd)

# The seeds are written anew each run; the targets read them and add what
# they find to their own corpus directories.
rm -rf "$work/seeds"
"$build/fuzz/fuzz_make_seeds" "$work/seeds"
cp "$root"/res/*.ico "$root"/res/*.bmp "$work/seeds/fuzz_image_readers/"

# target, longest input, dictionary, inputs for --fixed (about five seconds
# each on one core of a desktop machine)
targets=(
    "fuzz_load_impedance 64 load_impedance.dict 60000"
    "fuzz_readout_format 64 - 12000"
    "fuzz_image_readers 32768 image_readers.dict 12000"
    "fuzz_lab_boxes 256 lab_inputs.dict 5000"
    "fuzz_lab_address 256 lab_inputs.dict 2500"
)

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
if [[ $fixed -eq 1 ]]; then
    echo "Fuzzing a set number of inputs per target from seed 1; crash inputs go to $work/crashes/<target>/"
else
    echo "Fuzzing ${seconds}s per target; crash inputs go to $work/crashes/<target>/"
fi
failed=()
for entry in "${targets[@]}"; do
    read -r target maxLen dict runs <<<"$entry"
    corpus=$work/corpus/$target
    crashes=$work/crashes/$target
    log=$work/logs/$target.log
    mkdir -p "$corpus" "$crashes" "$(dirname "$log")"
    options=(
        -timeout=10 -rss_limit_mb=2048 -max_len="$maxLen"
        -artifact_prefix="$crashes/" -print_final_stats=1
    )
    if [[ $fixed -eq 1 ]]; then
        options+=(-runs="$runs" -seed=1)
    else
        options+=(-max_total_time="$seconds")
    fi
    [[ "$dict" == - ]] || options+=(-dict="$root/fuzz/$dict")
    # libFuzzer writes its own files (such as -jobs logs) to the current directory.
    if (cd "$work" && "$build/fuzz/$target" "${options[@]}" "${extra[@]}" \
        "$corpus" "$work/seeds/$target") >"$log" 2>&1; then
        summary=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 | tr -s '\t ' ' ' || true)
        echo "$target: ${summary:-done}"
    else
        echo "$target: FAILED, see $log" >&2
        tail -n 40 "$log" >&2
        failed+=("$target")
    fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "Fuzzing found problems in: ${failed[*]}" >&2
    echo "Crash inputs: $work/crashes/<target>/ (see fuzz/README.md to reproduce)" >&2
    exit 1
fi
if [[ $keep -eq 0 ]]; then
    rm -rf "$work"
else
    echo "Corpus and logs kept in $work"
fi
