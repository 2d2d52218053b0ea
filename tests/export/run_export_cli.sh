#!/usr/bin/env bash
# tarvelo-export as a user runs it: its help, each kind of output, bad input
# (status 2, a message, nothing written), errors of the disk (status 1), a
# session that cannot start, and Ctrl+C in the middle of an export (ended by
# the signal, nothing left under the name or beside it). Pictures of the
# whole window go to tarvelo-export-window beside it.
#
#   run_export_cli.sh <tarvelo-export> <tarvelo-export-window>
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-export-cli.XXXXXX")
# A copy that any user may run (the locked-directory check runs it as nobody),
# outside the directory whose contents are checked.
chmod 755 "$work"
mkdir -m 755 "$work/bin" "$work/out"
cp "$1" "$work/bin/tarvelo-export"
cp "$2" "$work/bin/tarvelo-export-window"
exporter=$work/bin/tarvelo-export
trap 'rm -rf "$work"' EXIT
cd "$work/out"

fail() {
    echo "export cli: $*" >&2
    exit 1
}

# Lists everything in the work directory but the named entries.
left_over() { find . -mindepth 1 -maxdepth 1 "$@" -printf '%f\n' | sort; }

# --help and --version.
"$exporter" --help >help.txt || fail "--help failed"
grep -q -- '--frames period' help.txt || fail "--help does not explain --frames period"
grep -qF 'of frames, 18 (frames 1 to 18)' help.txt || fail "--help does not say how long a period is"
"$exporter" --version | grep -q '^tarvelo-export (Tarvelo) [0-9]' || fail "--version"
rm help.txt

# bad <expected message> <arguments...>: status 2, the message, nothing written.
bad() {
    local message=$1 status=0
    shift
    "$exporter" "$@" >out.txt 2>err.txt || status=$?
    ((status == 2)) || fail "status $status, not 2, for: $*"
    grep -qF -- "$message" err.txt || fail "no '$message' on stderr for: $* (got: $(cat err.txt))"
    [[ ! -s out.txt ]] || fail "something on stdout for: $*"
    rm out.txt err.txt
    [[ -z $(left_over) ]] || fail "left behind for: $*: $(left_over)"
}
bad "unknown option '--colour'" --load 100 --colour -o a.gif
bad "--scale wants a whole number from 1 to 10" --load 100 --scale 0 -o a.gif
bad "--scale wants a whole number from 1 to 10" --load 100 --scale 100 -o a.gif
bad "empty range" --load 100 --frames 9-3 -o a.gif
bad "does not exist" --load 100 -o missing/a.gif
bad "cannot tell the format" --load 100 -o a.jpg
bad "no load impedance" -o a.gif
bad "Try 'tarvelo-export --help'" --load 100 --frames x -o a.gif

# A directory the user cannot write in; root writes anywhere, so the export
# then runs as nobody.
mkdir locked
chmod 555 locked
as_user=()
if (($(id -u) == 0)); then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
status=0
"${as_user[@]}" "$exporter" --load 100 -o locked/a.gif 2>err.txt || status=$?
((status == 2)) || fail "status $status, not 2, for a directory that cannot be written"
grep -q "cannot write in the directory" err.txt || fail "no message for a locked directory"
[[ -z $(ls -A locked) ]] || fail "something was written in the locked directory"
rmdir locked
rm err.txt

# Each kind of output, for loads the box takes as they are.
"$exporter" --load -75 -o period.gif || fail "GIF export failed"
[[ $(head -c 6 period.gif) == GIF89a ]] || fail "period.gif is not a GIF89a"
"$exporter" --load "12.7" --accumulate --frames 5 --scale 2 --output last.png || fail "PNG export"
[[ $(head -c 8 last.png | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "last.png is not a PNG"
"$exporter" --load 100000 --strips --frames 3-7 -o frames/ || fail "sequence export"
sequence=$(cd frames && left_over | tr '\n' ' ')
[[ $sequence == "frame-00001.png frame-00002.png frame-00003.png frame-00004.png frame-00005.png " ]] ||
    fail "the sequence holds $sequence"
# Again over the earlier sequence: replaced.
"$exporter" --load 100000 --strips --frames 2 -o frames || fail "sequence export over an earlier one"
[[ $(cd frames && left_over | tr '\n' ' ') == "frame-00001.png frame-00002.png " ]] ||
    fail "the earlier sequence was not replaced"
[[ $(left_over) == $'frames\nlast.png\nperiod.gif' ]] || fail "unexpected files: $(left_over)"
rm -r frames last.png period.gif

# Progress shows only on a terminal: none in a pipe, and "frame N of M" under
# a pseudo-terminal (script(1) gives the export one).
"$exporter" --load 100 --frames 1000 -o quiet.gif 2>err.txt || fail "export to a pipe"
! grep -q "frame" err.txt || fail "progress shown although standard error is no terminal"
script -qec "$(printf '%q ' "$exporter" --load 100 --frames 1000 -o shown.gif)" \
    /dev/null </dev/null >tty.txt || fail "export on a terminal"
grep -q "frame [0-9]* of 1000" tty.txt || fail "no progress on a terminal"
rm err.txt tty.txt quiet.gif shown.gif

# The frames of a sequence reach the disk before they are renamed into
# place, as a single file does: one fsync for each, at least.
# (LeakSanitizer, in the sanitizer build, cannot run under ptrace.)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -e trace=fsync -o strace.txt "$exporter" --load 100 --frames 4 -o synced/ ||
    fail "sequence export under strace"
synced=$(grep -c 'fsync(.*= 0' strace.txt || true)
((synced >= 4)) || fail "$synced fsync calls for a sequence of 4 frames"
rm -r strace.txt synced

# An export renamed into place is synced with the directory that holds it, so
# that the new name survives a crash as its contents do: a new file, a
# replaced one and a new sequence.
synced_in_place() { # <name> <export arguments...>
    local name=$1
    shift
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f -y -e trace=fsync,rename,renameat,renameat2 -o strace.txt "$exporter" "$@" ||
        fail "export under strace: $*"
    awk -v directory="<$(pwd -P)>" -v name="\"$name\"" '
        /rename/ && index($0, name) && / = 0$/ { renamed = 1; next }
        renamed && /fsync\(/ && index($0, directory) && / = 0$/ { synced = 1 }
        END { exit !synced }' strace.txt ||
        fail "$name was not synced with its directory after the rename: $(grep -E 'rename|fsync' strace.txt)"
    rm strace.txt
}
synced_in_place a.gif --load 100 --frames 2 -o a.gif
synced_in_place a.gif --load 75 --frames 2 -o a.gif
synced_in_place sequence --load 100 --frames 2 -o sequence/
rm -r a.gif sequence

# A session that cannot start (here: no platform plugin, through a qt.conf
# beside a copy of the program) fails with status 1 and Qt's message, not
# by an abort, and leaves nothing behind.
mkdir -m 755 "$work/noplugin"
cp "$exporter" "$work/bin/tarvelo-export-window" "$work/noplugin/"
printf '[Paths]\nPlugins = %s\n' "$work/no-plugins-here" >"$work/noplugin/qt.conf"
status=0
"$work/noplugin/tarvelo-export" --load 100 -o a.gif 2>err.txt || status=$?
((status == 1)) || fail "without a platform plugin the export ended with status $status, not 1"
grep -q '^tarvelo-export: .*platform plugin' err.txt || fail "no message about the platform plugin: $(<err.txt)"
rm err.txt
[[ -z $(left_over) ]] || fail "left behind without a platform plugin: $(left_over)"

# Errors of the disk: status 1 with the system's message, never 2 and the
# hint for bad usage; nothing left behind. Each in a small file system of
# its own, mounted in a private mount namespace.
disk_error() { # <mount options> <fill> <expected message> <export arguments...>
    local options=$1 fill=$2 message=$3 status=0
    shift 3
    mkdir -m 755 disk
    unshare -rm bash -c '
        mount -t tmpfs -o "$1" none disk || exit 99
        if [[ $2 == inodes ]]; then
            i=0; while touch "disk/fill-$i" 2>/dev/null; do i=$((i + 1)); done
        fi
        shift 2
        "$@"
        status=$?
        rm -f disk/fill-*
        [[ -z $(ls -A disk) ]] || { echo "written: $(ls -A disk)" >&2; exit 98; }
        exit $status' unshare "$options" "$fill" "$exporter" "$@" 2>err.txt || status=$?
    ((status != 99)) || fail "cannot mount a small file system (unshare -rm)"
    ((status != 98)) || fail "something was written for '$message': $(cat err.txt)"
    ((status == 1)) || fail "status $status, not 1, for '$message' (got: $(cat err.txt))"
    grep -qF "$message" err.txt || fail "no '$message' on stderr (got: $(cat err.txt))"
    ! grep -q "Try 'tarvelo-export --help'" err.txt || fail "a usage hint for '$message'"
    rmdir disk
    rm err.txt
}
disk_error ro - "Read-only file system" --load 100 -o disk/a.gif
disk_error ro - "Read-only file system" --load 100 -o disk/frames/
disk_error size=64k,nr_inodes=8 inodes "No space left on device" --load 100 -o disk/a.gif
disk_error size=16k - "No space left on device" --load 100 --frames 40 --scale 4 -o disk/a.gif
disk_error size=16k - "No space left on device" --load 100 --frames 40 --scale 4 -o disk/f/

# interrupt <name> <arguments...>: Ctrl+C once the export has begun writing.
# The export cleans up and then ends by the signal itself (not by exit 130),
# so that a shell loop that runs it stops too.
interrupt() {
    local name=$1 status=0
    shift
    python3 - "$exporter" "$@" -o "$name" 2>err.txt <<'EOF' || status=$?
import glob, signal, subprocess, sys, time
export = subprocess.Popen(sys.argv[1:])
for _ in range(400):
    if glob.glob(".*partial*") or export.poll() is not None:
        break
    time.sleep(0.05)
time.sleep(0.3)
export.send_signal(signal.SIGINT)
status = export.wait()
print(f"ended with {status}", file=sys.stderr)
sys.exit(0 if status == -signal.SIGINT else 1)
EOF
    ((status == 0)) || fail "not ended by SIGINT after Ctrl+C for $name: $(cat err.txt)"
    rm err.txt
    [[ -z $(left_over) ]] || fail "left behind after Ctrl+C for $name: $(left_over)"
}
interrupt long.gif --load 100 --frames 99999 --scale 4
interrupt long/ --load 100 --frames 99999 --strips

echo "export cli: passed"
