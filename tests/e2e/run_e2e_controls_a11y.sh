#!/usr/bin/env bash
# The framework's slider, drop-down list, edit box and drawn area as a screen
# reader meets them: the tests' control dialog (the controls program) in a
# private X session with the accessibility bus, driven through AT-SPI alone
# by atspi_controls_client.py; it must end through OK with status 0 and leave
# no window behind.
#
#   run_e2e_controls_a11y.sh <controls program>
set -euo pipefail

[[ $# -eq 1 ]] || { echo "usage: $0 <controls program>" >&2; exit 2; }
program=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's python3, whose packages pyatspi and gi come with.
python=/usr/bin/python3

# shellcheck source-path=SCRIPTDIR source=program_session.sh
source "$here/program_session.sh"
# shellcheck source-path=SCRIPTDIR source=a11y_session.sh
source "$here/a11y_session.sh"
x_session_start e2e-controls-a11y "$python"
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "python3-pyatspi is missing; scripts/deps.sh --test installs it"
a11y_session_start

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

# Qt names the program on the bus after its executable.
"$python" "$here/atspi_controls_client.py" "$(basename "$program")" || fail "the screen reader's checks failed"
program_ended_well "OK"
echo "e2e-controls-a11y: passed"
