#!/usr/bin/env bash
# shellcheck disable=SC2154 # window: set by find_window (program_session.sh)
# The real tarvelo.exe under Wine as a screen reader in another process gets
# it through Active Accessibility (accessibility_reader.exe), in a private X
# session and a Wine prefix of its own:
#
#   run_wine_accessibility.sh <tarvelo.exe> <accessibility_reader.exe> <check_strips>
#
# - after start-up the client area's children are the controls' objects,
#   then the three strips as graphics with their names, "No wave yet..." and
#   their places on the screen, where check_strips finds them;
# - after 117 and Start the descriptions tell the waves for 117, the load
#   impedance box (each control's own object, as the reader makes it from
#   the window) is named by its label and holds 117, and the readouts, static
#   texts named by their labels, hold the numbers for 117;
# - F1 without the guide: the message box is announced as an alert
#   (EVENT_SYSTEM_ALERT, heard by an out-of-context hook), whose object is an
#   alert named by its caption and described by "Failed to launch help.".
set -euo pipefail

[[ $# -eq 3 ]] || {
    echo "usage: $0 <tarvelo.exe> <accessibility_reader.exe> <check_strips>" >&2
    exit 2
}
program=$(realpath "$1")
reader=$(realpath "$2")
checker=$(realpath "$3")

here=$(dirname "${BASH_SOURCE[0]}")
program_start_seconds=60
# shellcheck source-path=SCRIPTDIR source=../e2e/program_session.sh
source "$here/../e2e/program_session.sh"
# shellcheck source-path=SCRIPTDIR source=wine_prefix.sh
source "$here/wine_prefix.sh"
# shellcheck source-path=SCRIPTDIR source=reader_session.sh
source "$here/reader_session.sh"
x_session_start wine-accessibility xwininfo import
trap 'wine_prefix_stop; x_session_cleanup' EXIT
wine_prefix_start "$work"

# The program alone in a folder: no guide beside it, so F1 shows the box.
mkdir "$work/app"
cp "$program" "$work/app/tarvelo.exe"
printf '#!/bin/sh\nexec wine "%s"\n' "$work/app/tarvelo.exe" >"$work/tarvelo"
chmod +x "$work/tarvelo"

# The strips' places on the screen, from the client origin that
# check_strips found: as the dialog lays them out, at scale 1.
strip_place() { echo "$((ox + $1)) $((oy + $2)) $((ox + $3)) $((oy + $4))"; }

program_start "$work/tarvelo" "$checker"
read_tree Tarvelo startup
expect_line startup "client $ox $oy"
[[ $(grep -c '^object ' "$work/startup.txt") -eq 16 ]] || fail "not every control is an object of its own"
[[ $(sed -n '18,20p' "$work/startup.txt" | grep -c '^graphic ') -eq 3 ]] ||
    fail "the strips are not the last three children, as graphics"
none="No wave yet: type a load impedance and press Start."
expect_line startup "graphic 17|V+ incident wave|$none|$(strip_place 24 49 426 151)"
expect_line startup "graphic 18|V- reflected wave|$none|$(strip_place 24 174 426 276)"
expect_line startup "graphic 19|(V+) + (V-) total|$none|$(strip_place 24 299 426 401)"

click "$edit_x" "$edit_y"
xdotool type --delay 20 117
click "$start_x" "$start_y"
described() {
    read_tree Tarvelo running
    grep -q '^graphic 17|V+ incident wave|Incident' "$work/running.txt"
}
poll 10 described || fail "the strips' descriptions did not follow Start"
expect_line running "graphic 17|V+ incident wave|Incident wave of amplitude 1, travelling towards the load.|$(strip_place 24 49 426 151)"
expect_line running "graphic 18|V- reflected wave|Reflected wave of amplitude 0.2188, upright (reflection coefficient 0.2188), travelling back from the load.|$(strip_place 24 174 426 276)"
expect_line running "graphic 19|(V+) + (V-) total|Total of both waves, whose amplitude along the line lies between Vmin 0.7813 and Vmax 1.2188.|$(strip_place 24 299 426 401)"
# The box and the readouts (static texts, 41) by their labels, with their texts.
expect_control running "Load Impedance" 117
expect_line running "control 41|Reflection Coefficient|0.2188"
expect_line running "control 41|Vmin|0.7813"
expect_line running "control 41|Vmax|1.2188"

# The alert: the reader listens first, then F1 opens the box.
alert_out=$(winepath -w "$work/alert.txt")
wine "$reader" alert "$alert_out" >"$work/reader.log" 2>&1 &
reader_pid=$!
pids+=("$reader_pid")
listening() { grep -qx listening "$work/alert.txt" 2>/dev/null; }
poll 30 listening || fail "the reader did not start listening for alerts"
xdotool key F1
reader_done() { ! kill -0 "$reader_pid" 2>/dev/null; }
poll 40 reader_done || fail "the reader heard no alert"
wait "$reader_pid" || fail "the reader could not read the alert"
unset 'pids[-1]'
expect_line alert "alert 8|tarvelo|Failed to launch help."

xdotool key Return
xdotool key Escape
program_ended_well "Escape"
echo "wine-accessibility: the strips and the alert reach a client in another process"
