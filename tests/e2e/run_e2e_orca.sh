#!/usr/bin/env bash
# The main task as a blind user does it, heard through Orca: in a private X
# session with a session bus and the accessibility bus, keys from xdotool go
# from typing a load impedance to Quit, and orca_client.py checks at each step
# what Orca would speak. The program must end with status 0.
#
#   run_e2e_orca.sh <tarvelo> [<transcript>]
# With a transcript file, every step and Orca's words are kept there. Orca
# comes with scripts/deps.sh --test.
set -euo pipefail

[[ $# -ge 1 && $# -le 2 ]] || { echo "usage: $0 <tarvelo> [<transcript>]" >&2; exit 2; }
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$here/program_session.sh"
# shellcheck source-path=SCRIPTDIR source=a11y_session.sh
source "$here/a11y_session.sh"
x_session_start e2e-orca orca xset "$python"
transcript=${2:-$work/transcript.txt}
a11y_session_start
# A key is held down until Orca has handled it, which on a busy machine can
# take longer than the X server waits before it repeats the key.
xset r off

# A copy without the user guide beside it (a build tree has one), so that F1
# fails to find help and shows the alert that Orca reads.
mkdir "$work/bin"
cp "$program" "$work/bin/tarvelo"
"$work/bin/tarvelo" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
poll 10 find_window || fail "no window captioned Tarvelo"

if ! "$python" "$here/orca_client.py" "$transcript" "$work/orca-debug.txt"; then
    echo "--- the end of Orca's debug output" >&2
    tail -n 80 "$work/orca-debug.txt" >&2
    fail "Orca did not say what was expected"
fi
program_ended_well "Quit from the menu"
echo "e2e-orca: passed"
