#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh <dir> [extra cmake options...]
# A release build (-O3, NDEBUG) with warnings as errors: what the package is
# made from and what a distribution compiles. Later options override these,
# e.g. -DCMAKE_BUILD_TYPE=RelWithDebInfo for a build to debug.
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_WERROR=ON "$@" >/dev/null
cmake --build "$root/$dir" --parallel
