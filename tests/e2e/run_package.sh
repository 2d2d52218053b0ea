#!/usr/bin/env bash
# The Debian package as a user gets it: builds it with CPack from a build tree,
# checks its name, its dependencies and lintian's verdict, installs it with
# apt-get (which pulls in whatever it depends on), checks that its files are
# where the desktop looks for them and that the validators accept them (the
# classic program's and Tarvelo Lab's: menu entries, metadata, manual pages,
# icons), runs /usr/bin/tarvelo in a private X session (Xvfb and openbox) and
# finds its window with its strips, presses F1 and sees the installed guide
# handed to the desktop's viewer, starts the program again from its menu entry
# with gtk-launch; runs /usr/bin/tarvelo-lab with --help, --version and bad
# options (status 2, no window), then in the session, where its window has
# the class its menu entry names and F1 hands the viewer its page, and from
# its menu entry; then purges the package and checks that nothing of it is
# left.
#
#   run_package.sh <build dir> <version> <check_strips>
#
# It changes the machine, so it leaves it as it found it, also when it fails:
# the package and exactly the packages that its installation pulled in are
# purged again. It needs root, and skips (status 77) without it, or when a
# tarvelo package is installed or a file of the package is already on disk,
# which this test would replace and then remove. With
# TARVELO_PACKAGE_TEST_REQUIRED=1 (as in CI) a reason to skip is a failure.
set -euo pipefail

[[ $# -eq 3 ]] || { echo "usage: $0 <build dir> <version> <check_strips>" >&2; exit 2; }
build=$(realpath "$1")
version=$2
checker=$(realpath "$3")
export LC_ALL=C

readonly package=tarvelo app_id=io.github.tarvelo.tarvelo lab_app_id=io.github.tarvelo.tarvelo_lab
readonly desktop_file=/usr/share/applications/$app_id.desktop
readonly metainfo_file=/usr/share/metainfo/$app_id.metainfo.xml
readonly lab_desktop_file=/usr/share/applications/$lab_app_id.desktop
readonly lab_metainfo_file=/usr/share/metainfo/$lab_app_id.metainfo.xml
readonly guide=/usr/share/tarvelo/tarvelo.html lab_guide=/usr/share/tarvelo/tarvelo-lab.html

skip() {
    if [[ ${TARVELO_PACKAGE_TEST_REQUIRED:-0} == 1 ]]; then
        echo "package: cannot run: $*" >&2
        exit 1
    fi
    echo "package: skipped: $*"
    exit 77
}
[[ $(id -u) -eq 0 ]] || skip "installing a package needs root"
if dpkg-query -W "$package" >/dev/null 2>&1; then
    skip "a $package package is known to dpkg ($(dpkg-query -W -f='${Version}, ${db:Status-Abbrev}' "$package")); purge it first"
fi

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_session.sh"
x_session_start package cpack dpkg-deb dpkg-shlibdeps apt-get lintian desktop-file-validate \
    appstreamcli gtk-launch objdump man xwininfo import convert identify

# The package and the logs lie apart from the session's files: apt reads the
# package as an unprivileged user of its own.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-package.XXXXXX")
chmod 755 "$scratch"
installed_by_test=0
pulled_in=()

installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^.i/ { print $2 }' | sort
}
purge() {
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=120 \
        "$package" "${pulled_in[@]}" >"$scratch/purge.log" 2>&1 ||
        { cat "$scratch/purge.log" >&2; return 1; }
    installed_by_test=0
}
# The programs first, then the package and what it pulled in, if this test
# installed them; a purge that fails fails the test.
cleanup() {
    local status=$?
    ((status == 0 || status == 77)) || echo "package: failed (status $status)" >&2
    x_session_cleanup
    if ((installed_by_test)); then
        echo "package: purging $package ${pulled_in[*]}" >&2
        purge || status=1
    fi
    rm -rf "$scratch"
    exit "$status"
}
trap cleanup EXIT

say() { echo "package: [${SECONDS} s] $*"; }
show_log() { [[ -s $1 ]] && sed 's/^/    /' "$1" >&2; return 0; }

# --- The package and what lintian says of it -----------------------------------
say "building it with cpack"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
    { show_log "$scratch/cpack.log"; fail "cpack failed"; }
deb_name=${package}_${version}_$(dpkg --print-architecture).deb
[[ -f $scratch/cpack/$deb_name ]] ||
    fail "no $deb_name; cpack made: $(cd "$scratch/cpack" && echo ./*.deb)"
deb=$scratch/$deb_name
mv "$scratch/cpack/$deb_name" "$deb"
rm -rf "$scratch/cpack"
chmod 644 "$deb"

[[ $(dpkg-deb -f "$deb" Package) == "$package" ]] || fail "the package is not called $package"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
say "Depends: $depends"
# The package names, one a line, without versions.
depends_names=$(sed -E 's/[,|]/\n/g' <<<"$depends" | sed -E 's/\(.*\)//; s/[[:space:]]//g' | sort -u)
grep -qx fonts-liberation <<<"$depends_names" || fail "Depends lacks fonts-liberation, the dialog font"
if tools=$(grep -E -- '-dev$|^(cmake|ninja-build|make|g\+\+(-[0-9]+)?|gcc(-[0-9]+)?|clang(-[0-9]+)?)$' \
    <<<"$depends_names"); then
    fail "Depends names build tools: $tools"
fi
# Each library that a program of the package links comes from a package that
# Depends names. dpkg knows a library by the path its package gave, under /lib
# or /usr/lib (merged on Debian 12): ask for both, and for the file the link
# ends at.
dpkg-deb -x "$deb" "$scratch/contents"
declare -A candidates=()
asked=()
for library in $(objdump -p "$scratch"/contents/usr/bin/* | awk '$1 == "NEEDED" { print $2 }' | sort -u); do
    # awk reads to the end: leaving early would end ldconfig by SIGPIPE, which
    # pipefail makes a failure.
    path=$(ldconfig -p | awk -v name="$library" '$1 == name && /x86-64/ && path == "" { path = $NF }
        END { print path }')
    [[ -n $path ]] || fail "$library, which the package's programs link, is not on this machine"
    candidates[$library]="${path#/usr} /usr${path#/usr} $(realpath "$path")"
    read -r -a paths <<<"${candidates[$library]}"
    asked+=("${paths[@]}")
done
dpkg-query -S "${asked[@]}" 2>/dev/null | sed -E 's/^([^:,]+)(:[^:]*)?: /\1 /' >"$scratch/owners" || true
for library in "${!candidates[@]}"; do
    owner=$(awk -v paths="${candidates[$library]}" '
        BEGIN { n = split(paths, list, " "); for (i = 1; i <= n; i++) wanted[list[i]] = 1 }
        $2 in wanted { print $1; exit }' "$scratch/owners")
    [[ -n $owner ]] || fail "no package owns $library"
    grep -qx "$owner" <<<"$depends_names" || fail "$library comes from $owner, which Depends lacks"
done

say "lintian"
# Errors and warnings fail the test; the informational notes are shown.
lintian_status=0
lintian --display-info --pedantic --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || lintian_status=$?
sed -i '/^running with root privileges is not recommended!$/d' "$scratch/lintian.log"
((lintian_status == 0)) || { show_log "$scratch/lintian.log"; fail "lintian found errors or warnings"; }

# The package's paths, and those of its directories that exist already.
dpkg-deb -c "$deb" | awk '{ sub(/^\./, "", $6); sub(/\/$/, "", $6); if ($6 != "") print $6 }' \
    >"$scratch/paths"
: >"$scratch/directories-before"
while read -r path; do
    if [[ -d $path ]]; then
        echo "$path" >>"$scratch/directories-before"
    elif [[ -e $path || -L $path ]]; then
        skip "$path is already on disk; installing the package would replace it"
    fi
done <"$scratch/paths"

# --- Installing -----------------------------------------------------------------
installed_packages >"$scratch/before"
say "apt-get install ./$deb_name"
installed_by_test=1
install_status=0
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=120 \
    "$deb" >"$scratch/install.log" 2>&1 || install_status=$?
# apt holds the dpkg lock meanwhile: what came since is what it installed.
mapfile -t pulled_in < <(installed_packages | comm -13 "$scratch/before" - |
    grep -vE "^$package(:.*)?\$" || true)
((install_status == 0)) || { show_log "$scratch/install.log"; fail "apt-get install failed"; }
say "installed; it pulled in: ${pulled_in[*]:-nothing, all was there}"
[[ $(dpkg-query -W -f='${Status}' "$package") == "install ok installed" ]] ||
    fail "$package is not installed"

# Where the desktop, the shell and man look for them.
dpkg -L "$package" >"$scratch/listed"
for path in /usr/bin/tarvelo /usr/bin/tarvelo-export "$desktop_file" "$metainfo_file" "$guide" \
    /usr/share/tarvelo/screenshot.png /usr/share/man/man1/tarvelo.1.gz \
    /usr/share/man/man1/tarvelo-export.1.gz \
    /usr/share/doc/tarvelo/copyright /usr/share/doc/tarvelo/changelog.gz \
    /usr/share/icons/hicolor/{16x16,32x32,64x64,128x128,256x256}/apps/tarvelo.png \
    "$lab_desktop_file" "$lab_metainfo_file" "$lab_guide" /usr/share/man/man1/tarvelo-lab.1.gz \
    /usr/share/icons/hicolor/{16x16,32x32,64x64,128x128,256x256}/apps/tarvelo-lab.png; do
    grep -qx "$path" "$scratch/listed" || fail "dpkg -L $package does not list $path"
    [[ -f $path ]] || fail "dpkg -L lists $path, but it is not on disk"
done
[[ $(command -v tarvelo) == /usr/bin/tarvelo ]] || fail "the shell does not find tarvelo"
# F1 in the Lab looks for its page in /usr/share/tarvelo-lab/, a link to the
# guide's directory.
grep -qx /usr/share/tarvelo-lab "$scratch/listed" || fail "dpkg -L $package does not list /usr/share/tarvelo-lab"
[[ -L /usr/share/tarvelo-lab && $(readlink /usr/share/tarvelo-lab) == tarvelo ]] ||
    fail "/usr/share/tarvelo-lab is not a link to tarvelo"
[[ -f /usr/share/tarvelo-lab/tarvelo-lab.html && -f /usr/share/tarvelo-lab/tarvelo.html ]] ||
    fail "the Lab's page and the guide are not found through /usr/share/tarvelo-lab"
for page in tarvelo tarvelo-export tarvelo-lab; do
    [[ $(man -w "$page") == /usr/share/man/man1/$page.1.gz ]] || fail "man does not find $page(1)"
done
# The export runs from the package with the libraries it pulled in. Two ticks
# after the first Start show frame 3: the picture, decoded, is the client
# area with exactly that frame in its strips.
QT_QPA_PLATFORM=offscreen /usr/bin/tarvelo-export --load 100 --frames 2 -o "$scratch/export.png" \
    2>"$scratch/export.log" || fail "tarvelo-export failed: $(cat "$scratch/export.log")"
convert "$scratch/export.png" -depth 8 "ppm:$scratch/export.ppm" ||
    fail "the exported picture is no PNG that ImageMagick reads"
[[ $(identify -format '%w x %h' "$scratch/export.ppm") == "491 x 475" ]] ||
    fail "the exported picture is $(identify -format '%w x %h' "$scratch/export.ppm"), not 491 x 475"
"$checker" --frames 3-3 "$scratch/export.ppm" 100 >"$scratch/export-check.log" 2>&1 ||
    fail "the exported picture: $(cat "$scratch/export-check.log")"

say "desktop-file-validate and appstreamcli validate"
# Hints too (two main categories, say, list the program twice in some menus),
# and KDE's extensions: nothing at all may be said.
for file in "$desktop_file" "$lab_desktop_file"; do
    if ! out=$(desktop-file-validate --warn-kde "$file" 2>&1) || [[ -n $out ]]; then
        fail "desktop-file-validate $file: $out"
    fi
done
# --no-net: the web addresses in the metadata are not fetched (CI may have no
# network); all else is checked, pedantic notes included.
for file in "$metainfo_file" "$lab_metainfo_file"; do
    if ! out=$(appstreamcli validate --pedantic --no-net "$file" 2>&1) ||
        [[ $out != *"Validation was successful." ]] || grep -qE '^[EWIP]:' <<<"$out"; then
        fail "appstreamcli $file: $out"
    fi
done
# The same as a tree, as a software centre reads it: each metadata file with
# the menu entry that it names.
if ! out=$(appstreamcli validate-tree --pedantic --no-net "$scratch/contents" 2>&1) ||
    [[ $out != *"Validation was successful." ]] || grep -qE '^[EWIP]:' <<<"$out"; then
    fail "appstreamcli validate-tree: $out"
fi
grep -qx "Exec=tarvelo" "$desktop_file" || fail "the desktop entry does not start tarvelo"
grep -qx "Exec=tarvelo-lab" "$lab_desktop_file" || fail "the Lab's desktop entry does not start tarvelo-lab"

# --- Running it -----------------------------------------------------------------
# Menu entries and icons from the desktop's default places only.
unset XDG_DATA_DIRS XDG_DATA_HOME
# F1's viewer: Qt hands the page to xdg-open, and this one writes down what
# it was given.
mkdir "$work/viewer"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$work/viewer.txt" >"$work/viewer/xdg-open"
chmod +x "$work/viewer/xdg-open"
export PATH="$work/viewer:$PATH"

say "/usr/bin/tarvelo in a private X session"
program_start /usr/bin/tarvelo "$checker"
xdotool key F1
viewer_called() { program_alive && [[ -s $work/viewer.txt ]]; }
poll 10 viewer_called || fail "F1 handed nothing to the desktop's viewer"
[[ $(cat "$work/viewer.txt") == "file://$guide" ]] ||
    fail "F1 handed the viewer $(cat "$work/viewer.txt"), not file://$guide"
[[ $(program_windows | wc -l) -eq 1 ]] || fail "F1 opened a window of the program (a message box?)"
xdotool key Escape
program_ended_well Escape

say "gtk-launch $app_id"
# The menu entry starts the program; its window tells which process it is.
NO_AT_BRIDGE=1 gtk-launch "$app_id" >"$work/gtk-launch.log" 2>&1 || fail "gtk-launch failed"
poll 10 window_captioned Tarvelo || fail "no window captioned Tarvelo after gtk-launch"
program_pid=$(xdotool getwindowpid "$window")
pids+=("$program_pid")
[[ $(readlink "/proc/$program_pid/exe") == /usr/bin/tarvelo ]] ||
    fail "the menu entry started $(readlink "/proc/$program_pid/exe"), not /usr/bin/tarvelo"
xdotool key Escape
poll 10 program_gone || fail "Escape did not end the program started from the menu entry"
unset 'pids[-1]'

# --- Tarvelo Lab -----------------------------------------------------------------
say "/usr/bin/tarvelo-lab --help, --version and a bad option"
[[ $(command -v tarvelo-lab) == /usr/bin/tarvelo-lab ]] || fail "the shell does not find tarvelo-lab"
help_status=0
/usr/bin/tarvelo-lab --help >"$scratch/lab-help.txt" 2>"$scratch/lab-help.log" || help_status=$?
((help_status == 0)) || fail "tarvelo-lab --help exited with $help_status: $(cat "$scratch/lab-help.log")"
for option in --lesson --load --z0 --rl; do
    grep -q -- "$option" "$scratch/lab-help.txt" || fail "tarvelo-lab --help does not name $option"
done
[[ $(/usr/bin/tarvelo-lab --version) == *"$version"* ]] || fail "tarvelo-lab --version does not say $version"
# Bad options: status 2, a line on standard error that says what is wrong
# (and where to look), nothing on standard output, and no window.
bad_option() { # <what the first line says> <option>...
    local said=$1 status=0
    shift
    /usr/bin/tarvelo-lab "$@" >"$scratch/lab-bad.txt" 2>"$scratch/lab-bad.log" || status=$?
    ((status == 2)) || fail "tarvelo-lab $* exited with $status, not 2"
    [[ $(head -n 1 "$scratch/lab-bad.log") == "tarvelo-lab: $said" && ! -s $scratch/lab-bad.txt ]] ||
        fail "tarvelo-lab $* said: $(cat "$scratch/lab-bad.txt" "$scratch/lab-bad.log")"
}
bad_option "unknown option '--no-such-option'" --no-such-option
bad_option "--z0 takes a number of ohms, more than 0, not '0'" --load 50-25j --z0 0
! window_captioned "Tarvelo Lab" || fail "a bad option opened a window"

# The Lab's windows, by the class that its menu entry names, as xdotool
# numbers windows (in decimal).
lab_windows() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        [[ $(xprop -id "$id" WM_CLASS 2>/dev/null) == *'"tarvelo-lab"'* ]] && echo "$((id))"
    done
    return 0
}
lab_started() {
    program_alive
    window_captioned "Tarvelo Lab"
}

say "/usr/bin/tarvelo-lab in a private X session, and F1"
: >"$work/viewer.txt"
/usr/bin/tarvelo-lab --load 50-25j >"$work/lab.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
poll 30 lab_started || fail "no window captioned Tarvelo Lab"
[[ $(lab_windows) == "$window" ]] ||
    fail "the Lab's window is not of the class tarvelo-lab, which its menu entry names"
xdotool key F1
poll 10 viewer_called || fail "F1 in the Lab handed nothing to the desktop's viewer"
[[ $(cat "$work/viewer.txt") == file:///usr/share/tarvelo-lab/tarvelo-lab.html ]] ||
    fail "F1 in the Lab handed the viewer $(cat "$work/viewer.txt"), not its page"
[[ $(lab_windows | wc -l) -eq 1 ]] || fail "F1 opened a window of the Lab (a message box?)"
xdotool key Escape
poll 10 program_gone || fail "Escape did not end the Lab"
lab_status=0
wait "$program_pid" || lab_status=$?
unset 'pids[-1]'
((lab_status == 0)) || fail "the Lab ended with status $lab_status"

say "gtk-launch $lab_app_id"
NO_AT_BRIDGE=1 gtk-launch "$lab_app_id" >"$work/gtk-launch.log" 2>&1 || fail "gtk-launch failed"
poll 30 window_captioned "Tarvelo Lab" || fail "no window captioned Tarvelo Lab after gtk-launch"
program_pid=$(xdotool getwindowpid "$window")
pids+=("$program_pid")
[[ $(readlink "/proc/$program_pid/exe") == /usr/bin/tarvelo-lab ]] ||
    fail "the Lab's menu entry started $(readlink "/proc/$program_pid/exe"), not /usr/bin/tarvelo-lab"
xdotool key Escape
poll 10 program_gone || fail "Escape did not end the Lab started from its menu entry"
unset 'pids[-1]'

# --- Removing it ----------------------------------------------------------------
say "apt-get purge $package ${pulled_in[*]}"
purge || fail "apt-get purge failed"
! dpkg-query -W "$package" >/dev/null 2>&1 || fail "dpkg still knows $package after the purge"
left=()
while read -r path; do
    [[ -e $path || -L $path ]] || continue
    [[ -d $path ]] && grep -qx "$path" "$scratch/directories-before" && continue
    left+=("$path")
done <"$scratch/paths"
for path in /var/lib/dpkg/info/"$package".*; do
    [[ -e $path ]] && left+=("$path")
done
((${#left[@]} == 0)) || fail "left on disk after the purge: ${left[*]}"

say "lintian's informational notes:"
sed 's/^/    /' "$scratch/lintian.log"
say "passed"
