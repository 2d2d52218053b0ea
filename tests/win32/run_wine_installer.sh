#!/usr/bin/env bash
# The Windows installer in a fresh Wine prefix, in a private X session:
# installs silently (/S) for the user, without administrator rights; the
# program, its guide and the uninstaller land in the user's programs folder,
# the Apps list has its entry, and the Start-menu shortcut starts the
# installed program, which shows its strips and ends by Escape with status 0.
# The silent uninstall then leaves nothing behind: no file, shortcut or
# registry entry of it, and the prefix's files as before the install.
#
#   run_wine_installer.sh <Tarvelo-version-win64.exe> <check_strips>
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 <installer.exe> <check_strips>" >&2; exit 2; }
installer=$(realpath "$1")
checker=$(realpath "$2")

here=$(dirname "${BASH_SOURCE[0]}")
# Each start under Wine brings up Wine's own services with it: on a busy
# machine that takes several seconds.
program_start_seconds=60
# shellcheck source-path=SCRIPTDIR source=../e2e/program_session.sh
source "$here/../e2e/program_session.sh"
# shellcheck source-path=SCRIPTDIR source=wine_prefix.sh
source "$here/wine_prefix.sh"
x_session_start wine-installer xwininfo import cmp
trap 'wine_prefix_stop; x_session_cleanup' EXIT
wine_prefix_start "$work"

unix_path() { winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
local_app_data=$(unix_path '%LOCALAPPDATA%')
start_menu=$(unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs
[[ -d $local_app_data && -d $start_menu ]] || fail "the prefix has no user folders"
folder=$local_app_data/Programs/Tarvelo
shortcut=$start_menu/Tarvelo.lnk
readonly key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvelo'

# The prefix's files, but for the temporary ones and the registry's own.
prefix_files() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print |
        sort) >"$work/$1.files"
}
prefix_files before

wine "$installer" /S
wine_prefix_wait "the silent install"
for file in tarvelo.exe tarvelo.html screenshot.png LICENSE.txt Uninstall.exe; do
    [[ -f $folder/$file ]] || fail "the install has no $file in $folder"
done
[[ -f $shortcut ]] || fail "the install made no Start-menu shortcut"
wine reg query "$key" /v DisplayName 2>/dev/null | grep -q 'Tarvelo' ||
    fail "the install made no entry in the Apps list"
wine reg query "$key" /v UninstallString 2>/dev/null | grep -q 'Uninstall.exe' ||
    fail "the Apps list's entry has no uninstaller"

# The shortcut's target: the path to the program that it records (its link
# information holds it as single-byte text), which must be the installed one.
target=$(strings -a "$shortcut" | grep -i -m1 '^[a-z]:\\.*\\tarvelo\.exe$' || true)
[[ -n $target ]] || fail "the shortcut names no tarvelo.exe"
[[ $(winepath -u "$target" 2>/dev/null) -ef $folder/tarvelo.exe ]] ||
    fail "the shortcut's target $target is not the installed program"
printf '#!/bin/sh\nexec wine "%s"\n' "$target" >"$work/from-shortcut"
chmod +x "$work/from-shortcut"
program_start "$work/from-shortcut" "$checker"
xdotool key Escape
program_ended_well "Escape in the program started from the shortcut"

wine "$folder/Uninstall.exe" /S
# The uninstaller runs on from a copy of itself: wait for every program.
wine_prefix_wait "the silent uninstall"
[[ ! -e $folder ]] || fail "the uninstall left $folder"
[[ ! -e $shortcut ]] || fail "the uninstall left the shortcut"
if wine reg query "$key" >/dev/null 2>&1; then
    fail "the uninstall left the Apps list's entry"
fi
prefix_files after
diff "$work/before.files" "$work/after.files" >"$work/left.txt" ||
    fail "the uninstall left files: $(cat "$work/left.txt")"
echo "wine-installer: passed"
