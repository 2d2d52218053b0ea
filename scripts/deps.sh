#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tarvelo need,
# and only those that are missing: scripts/deps.sh [--test | --windows |
# --web]; --windows is what the Windows build needs (scripts/build-windows.sh)
# and --web what the browser build needs (scripts/build-web.sh); --test
# includes both, with Wine and Chromium to run their tests. (--orca, once the
# screen reader's own option, is the same as --test.)
set -euo pipefail

packages=(
    cmake g++ ninja-build
    qt6-base-dev fonts-liberation
    # The bitmap font that the build converts into the text drawn on client
    # surfaces, and zlib, with which tools/font_to_table.cpp reads it.
    xfonts-base zlib1g-dev
    # Qt's Wayland plugin: on a Wayland desktop the program runs natively.
    qt6-wayland
    libgif-dev libpng-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # tarvelo_frame_watch: the first frame seen from the X server (DAMAGE).
    libxcb1-dev libxcb-damage0-dev
    # The Debian package: CPack computes its dependencies with dpkg-shlibdeps.
    dpkg-dev
)
windows_packages=(
    # The Windows build: GCC for 64-bit Windows with POSIX threads (C++20),
    # windres for the resource script, GoogleTest's sources for its tests,
    # NSIS for the installer.
    cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest nsis
    # check_strips and the font converter, built for this machine by the
    # Windows build, and the font it converts.
    g++ zlib1g-dev xfonts-base
)
web=(
    # The browser build: Debian's Emscripten (its own clang, binaryen and
    # prebuilt system libraries), Node.js to run its tools and the tests of
    # the build, and GoogleTest's source to build it with the same toolchain.
    emscripten nodejs googletest
    # The font converter, built for this machine, and the font it converts.
    g++ zlib1g-dev xfonts-base
)
web_test=(
    # The tests in a headless browser, driven from Node through npm's
    # puppeteer-core (installed by the test with npm ci, never a browser of
    # its own); imagemagick turns its screenshots into the PPM that
    # check_strips reads.
    chromium npm imagemagick
)
if [[ "${1:-}" == "--windows" ]]; then
    packages=("${windows_packages[@]}")
fi
if [[ "${1:-}" == "--web" ]]; then
    packages=("${web[@]}")
fi
if [[ "${1:-}" == "--test" || "${1:-}" == "--orca" ]]; then
    packages+=("${windows_packages[@]}" "${web[@]}" "${web_test[@]}")
    # Wine runs the Windows build's tests: 64-bit programs only, so no
    # foreign architecture is needed.
    packages+=(wine wine64)
    # The end-to-end test runs the program in a real X server with a window manager.
    packages+=(xvfb xauth openbox xdotool imagemagick x11-utils xrestop dbus-daemon)
    # The accessibility test: a session bus, the AT-SPI bus and a client of it.
    packages+=(dbus-bin at-spi2-core python3-pyatspi)
    # The screen reader whose words the Orca test checks.
    packages+=(orca)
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
    # The export's command-line test: strace sees its frames synced, and
    # python3 tells an end by a signal from an exit status.
    packages+=(strace python3)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] && continue
    # A Node.js build that brings its own npm (and conflicts with Debian's)
    # provides it.
    [[ "$p" == npm ]] && command -v npm >/dev/null && continue
    missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Please run as root or install sudo." >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Other installs may hold dpkg's lock for a while: wait for it.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
