#!/usr/bin/env bash
# Runs a test program in a private X session (Xvfb and openbox), for tests of
# what only a real desktop has, such as the primary selection.
#
#   run_in_x_session.sh <program> [arguments...]
set -euo pipefail

[[ $# -ge 1 ]] || { echo "usage: $0 <program> [arguments...]" >&2; exit 2; }

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
x_session_start x-tests
status=0
"$@" || status=$?
exit "$status"
