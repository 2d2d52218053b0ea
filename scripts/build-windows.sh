#!/usr/bin/env bash
# Builds Tarvelo for 64-bit Windows on Debian 12, cross-compiled with
# MinGW-w64: scripts/build-windows.sh [DIR] (default build-windows). Installs
# what is missing, then makes
#
#   DIR/tarvelo.exe                     the program, needing no DLL beside it
#   DIR/Tarvelo-<version>-win64.exe     the installer (NSIS, per user, /S silent)
#   DIR/Tarvelo-<version>-win64.zip     the portable program with its guide
#
# A release build with warnings as errors, as scripts/build.sh makes for Linux.
# ctest --test-dir DIR then runs the Windows tests under Wine.
set -euo pipefail
dir=${1:-build-windows}
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --windows
[[ $dir == /* ]] || dir=$root/$dir
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTARVELO_WERROR=ON >/dev/null
cmake --build "$dir" --parallel
(cd "$dir" && cpack >/dev/null)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$dir/CPackConfig.cmake")
for file in tarvelo.exe "Tarvelo-$version-win64.exe" "Tarvelo-$version-win64.zip"; do
    [[ -f $dir/$file ]] || { echo "build-windows: $dir/$file was not made" >&2; exit 1; }
    echo "$dir/$file"
done
