#!/usr/bin/env bash
# Installs what is missing, builds Tarvelo and runs every test: the normal build,
# the sanitizer build (address and undefined behaviour), the end-to-end test and
# a short fuzzing run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --test
jobs=$(nproc)

echo "== build and test"
"$root/scripts/build.sh" build
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

echo "== sanitizer build and test"
"$root/scripts/build.sh" build-sanitize -DTARVELO_SANITIZE=ON -DTARVELO_BUILD_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs" -LE e2e

echo "== fuzzing (short)"
"$root/scripts/fuzz.sh" 5

echo "All tests passed."
