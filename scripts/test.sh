#!/usr/bin/env bash
# Installs what is missing, then builds and tests Tarvelo as CI does:
#
#   1. the release build with GCC (-O3, NDEBUG, warnings as errors): every test,
#      including the Debian package, made from this same build, installed,
#      run and purged again (it needs root and skips without it);
#   2. the release build with clang: every test but the package's and Orca's;
#   3. the sanitizer build (address and undefined behaviour): every test but
#      those of a real window and of the package;
#   4. the Windows build (cross-compiled with MinGW-w64), its installer and
#      zip, and its tests under Wine: the model, format and backend tests, the
#      program in a real window (also at 200 %), and the installer;
#   5. the web build (Emscripten): the model's and the web backend's tests
#      under Node, then the page in headless Chromium;
#   6. a short fuzzing run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --test
jobs=$(nproc)

echo "== GCC release build and test, and the package"
"$root/scripts/build.sh" build
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

echo "== clang release build and test"
# The same program once more: what Orca says of it is heard in the first build.
CC=clang CXX=clang++ "$root/scripts/build.sh" build-clang -DTARVELO_BUILD_BENCHMARKS=OFF \
    -DTARVELO_ORCA_TEST=OFF
ctest --test-dir "$root/build-clang" --output-on-failure --parallel "$jobs" -LE package

echo "== sanitizer build and test"
# With line tables for the sanitizers' stack traces, at -O1 (what
# AddressSanitizer's documentation gives for reasonable speed): it builds in
# less than half the CPU time of -O2 -g, the largest part of a run on 2 cores.
"$root/scripts/build.sh" build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DTARVELO_SANITIZE=ON -DTARVELO_BUILD_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs" -LE 'e2e|package'

echo "== Windows build and test under Wine"
"$root/scripts/build-windows.sh" build-windows
ctest --test-dir "$root/build-windows" --output-on-failure --parallel "$jobs"

echo "== Web build and test in Chromium"
"$root/scripts/build-web.sh" build-web
ctest --test-dir "$root/build-web.build" --output-on-failure --parallel "$jobs"
# check_strips comes from the GCC build above.
"$root/tests/web/run_web_e2e.sh" "$root/build-web" "$root/build/tests/e2e/check_strips"

echo "== fuzzing (short)"
"$root/scripts/fuzz.sh" --fixed

echo "All tests passed."
