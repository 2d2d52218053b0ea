#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tarvelo need,
# and only those that are missing.
set -euo pipefail

packages=(
    cmake g++ ninja-build
    qt6-base-dev fonts-liberation
    libgtest-dev libgmock-dev libbenchmark-dev
    libxcb1-dev libxcb-damage0-dev
)
if [[ "${1:-}" == "--test" ]]; then
    # The end-to-end test runs the program in a real X server with a window manager.
    packages+=(xvfb xauth openbox xdotool imagemagick x11-utils xrestop dbus-daemon)
    # Fuzzing: clang with its libFuzzer runtime, and llvm-symbolizer for the stacks.
    packages+=(clang libclang-rt-14-dev llvm)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Please run as root or install sudo." >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
