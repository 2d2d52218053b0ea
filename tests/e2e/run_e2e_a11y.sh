#!/usr/bin/env bash
# The program as a screen reader meets it: in a private X session (Xvfb and
# openbox) with a D-Bus session bus and the accessibility bus, the real
# program is driven through AT-SPI alone by atspi_client.py, with keys from
# xdotool for the keyboard part. The program must end through the menu's Quit
# with status 0 and leave no window behind.
#
#   run_e2e_a11y.sh <tarvelo>
set -euo pipefail

[[ $# -eq 1 ]] || { echo "usage: $0 <tarvelo>" >&2; exit 2; }
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's python3, whose packages pyatspi and gi come with.
python=/usr/bin/python3

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$here/program_session.sh"
# shellcheck source-path=SCRIPTDIR source=a11y_session.sh
source "$here/a11y_session.sh"
x_session_start e2e-a11y "$python"
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "python3-pyatspi is missing; scripts/deps.sh --test installs it"
a11y_session_start

# A copy without the user guide beside it, so that F1 fails to find help and
# shows the alert that the client reads.
mkdir "$work/bin"
cp "$program" "$work/bin/tarvelo"
"$work/bin/tarvelo" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

"$python" "$here/atspi_client.py" || fail "the screen reader's checks failed"
program_ended_well "Quit from the menu"
echo "e2e-a11y: passed"
