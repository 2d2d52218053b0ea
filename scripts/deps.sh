#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tarvelo need,
# and only those that are missing: scripts/deps.sh [--test | --orca]; --orca is
# --test with the Orca screen reader for its own test.
set -euo pipefail

packages=(
    cmake g++ ninja-build
    qt6-base-dev fonts-liberation
    # Qt's Wayland plugin: on a Wayland desktop the program runs natively.
    qt6-wayland
    libgif-dev libpng-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # tarvelo_frame_watch: the first frame seen from the X server (DAMAGE).
    libxcb1-dev libxcb-damage0-dev
    # The Debian package: CPack computes its dependencies with dpkg-shlibdeps.
    dpkg-dev
)
if [[ "${1:-}" == "--test" || "${1:-}" == "--orca" ]]; then
    # The end-to-end test runs the program in a real X server with a window manager.
    packages+=(xvfb xauth openbox xdotool imagemagick x11-utils xrestop dbus-daemon)
    # The accessibility test: a session bus, the AT-SPI bus and a client of it.
    packages+=(dbus-bin at-spi2-core python3-pyatspi)
    # xrdb, for the scale that a desktop sets in the X resources.
    packages+=(x11-xserver-utils)
    # The Wayland tests: Weston, the reference compositor, shown in an X server.
    packages+=(weston)
    # clang: the second release build, and fuzzing with its libFuzzer runtime and
    # llvm-symbolizer for the stacks.
    packages+=(clang libclang-rt-14-dev llvm)
    # The package test: lintian, the validators of the desktop entry and of the
    # AppStream metadata, gtk-launch to start the program from its menu entry,
    # xdg-utils, which the package recommends for its help (present, so that
    # installing the package does not pull it in with all it recommends), and
    # man-db, whose man must find the installed manual pages.
    packages+=(lintian desktop-file-utils appstream libgtk-3-bin xdg-utils man-db)
fi

if [[ "${1:-}" == "--orca" ]]; then
    # The screen reader whose words the Orca test checks (TARVELO_ORCA_TEST).
    packages+=(orca)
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
