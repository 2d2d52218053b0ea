#!/usr/bin/env bash
# tarvelo-lab's command line, before any window: command_line_test.sh PROGRAM.
# No display is needed, and none is used: each answer comes first.
set -uo pipefail
program=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# run EXPECTED_STATUS ARGS...: the status, and what went to each stream.
run() {
    local expected=$1; shift
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none timeout 20 "$program" "$@" >"$out" 2>"$err"
    local status=$?
    [[ $status == "$expected" ]] || fail "$* exited $status, not $expected ($(cat "$err"))"
}

run 0 --help
grep -q '^Usage: tarvelo-lab' "$out" || fail "--help prints no usage"
grep -q -- '--lesson' "$out" || fail "--help names no --lesson"
[[ -s $err ]] && fail "--help wrote to standard error"

run 0 --version
grep -qx 'tarvelo-lab [0-9.]*' "$out" || fail "--version printed '$(cat "$out")'"

for bad in "--load abc" "--z0 0" "--lesson sideways" "--rg 25" "--lesson pulses --load 50" \
    "--bogus" "stray" "--load"; do
    # shellcheck disable=SC2086
    run 2 $bad
    [[ -s $out ]] && fail "$bad wrote to standard output"
    [[ $(wc -l <"$err") -eq 2 ]] || fail "$bad: not a message and a hint: $(cat "$err")"
    grep -q '^tarvelo-lab: ' "$err" || fail "$bad: the message does not name the program"
done
exit $failed
