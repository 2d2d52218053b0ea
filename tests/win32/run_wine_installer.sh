#!/usr/bin/env bash
# The Windows installer in a fresh Wine prefix, in a private X session:
# installs silently (/S) for the user, without administrator rights; both
# programs, their guide and the uninstaller land in the user's programs
# folder, the Apps list has its entry, and each Start-menu shortcut starts
# its installed program: Tarvelo shows its strips, Tarvelo Lab its window,
# which a screen reader finds (accessibility_reader.exe), and each ends by
# Escape with status 0. The silent uninstall then leaves nothing behind: no
# file, shortcut or registry entry of it, and the prefix's files as before
# the install.
#
#   run_wine_installer.sh <Tarvelo-version-win64.exe> <check_strips> <accessibility_reader.exe>
set -euo pipefail

[[ $# -eq 3 ]] || {
    echo "usage: $0 <installer.exe> <check_strips> <accessibility_reader.exe>" >&2
    exit 2
}
installer=$(realpath "$1")
checker=$(realpath "$2")
reader=$(realpath "$3")

here=$(dirname "${BASH_SOURCE[0]}")
# Each start under Wine brings up Wine's own services with it: on a busy
# machine that takes several seconds.
program_start_seconds=60
# program_session.sh and wine_prefix.sh with it.
# shellcheck source-path=SCRIPTDIR source=lab_session.sh
source "$here/lab_session.sh"
x_session_start wine-installer xwininfo import cmp
trap 'wine_prefix_stop; x_session_cleanup' EXIT
wine_prefix_start "$work"

unix_path() { winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
local_app_data=$(unix_path '%LOCALAPPDATA%')
start_menu=$(unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs
[[ -d $local_app_data && -d $start_menu ]] || fail "the prefix has no user folders"
folder=$local_app_data/Programs/Tarvelo
shortcut=$start_menu/Tarvelo.lnk
lab_shortcut="$start_menu/Tarvelo Lab.lnk"
readonly key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvelo'

# The prefix's files, but for the temporary ones and the registry's own.
prefix_files() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print |
        sort) >"$work/$1.files"
}
prefix_files before

wine "$installer" /S
wine_prefix_wait "the silent install"
for file in tarvelo.exe tarvelo-lab.exe tarvelo.html tarvelo-lab.html screenshot.png LICENSE.txt \
    Uninstall.exe; do
    [[ -f $folder/$file ]] || fail "the install has no $file in $folder"
done
[[ -f $shortcut ]] || fail "the install made no Start-menu shortcut"
[[ -f $lab_shortcut ]] || fail "the install made no Start-menu shortcut for Tarvelo Lab"
wine reg query "$key" /v DisplayName 2>/dev/null | grep -q 'Tarvelo' ||
    fail "the install made no entry in the Apps list"
wine reg query "$key" /v UninstallString 2>/dev/null | grep -q 'Uninstall.exe' ||
    fail "the Apps list's entry has no uninstaller"

# shortcut_launcher <shortcut> <program file> <launcher>: the shortcut's
# target, the path to the program that it records (its link information
# holds it as single-byte text), must be the installed program; the
# launcher starts that target.
shortcut_launcher() {
    local target
    target=$(strings -a "$1" | grep -i -m1 "^[a-z]:\\\\.*\\\\${2//./\\.}\$" || true)
    [[ -n $target ]] || fail "the shortcut ${1##*/} names no $2"
    [[ $(winepath -u "$target" 2>/dev/null) -ef $folder/$2 ]] ||
        fail "the shortcut's target $target is not the installed $2"
    printf '#!/bin/sh\nexec wine "%s"\n' "$target" >"$3"
    chmod +x "$3"
}
shortcut_launcher "$shortcut" tarvelo.exe "$work/from-shortcut"
program_start "$work/from-shortcut" "$checker"
xdotool key Escape
program_ended_well "Escape in the program started from the shortcut"

shortcut_launcher "$lab_shortcut" tarvelo-lab.exe "$work/lab-from-shortcut"
lab_start "$work/lab-from-shortcut"
xdotool key Escape
program_ended_well "Escape in Tarvelo Lab started from its shortcut"

wine "$folder/Uninstall.exe" /S
# The uninstaller runs on from a copy of itself: wait for every program.
wine_prefix_wait "the silent uninstall"
[[ ! -e $folder ]] || fail "the uninstall left $folder"
[[ ! -e $shortcut ]] || fail "the uninstall left the shortcut"
[[ ! -e $lab_shortcut ]] || fail "the uninstall left Tarvelo Lab's shortcut"
if wine reg query "$key" >/dev/null 2>&1; then
    fail "the uninstall left the Apps list's entry"
fi
prefix_files after
diff "$work/before.files" "$work/after.files" >"$work/left.txt" ||
    fail "the uninstall left files: $(cat "$work/left.txt")"
echo "wine-installer: passed"
