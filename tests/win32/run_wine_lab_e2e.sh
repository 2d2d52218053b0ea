#!/usr/bin/env bash
# Tarvelo Lab (tarvelo-lab.exe) under Wine, in a private X session and a Wine
# prefix of its own, driven from the keyboard with xdotool, read as a screen
# reader in another process reads it (accessibility_reader.exe,
# reader_session.sh) and checked on screenshots:
#
#   run_wine_lab_e2e.sh <tarvelo-lab.exe> <accessibility_reader.exe> <tarvelo-lab.html>
#
# - it opens on lesson 1 with the defaults: the boxes, the readouts and the
#   sliders named by their labels, each readout a static text holding its
#   text and each slider a slider holding its position, the views as
#   pictures with their names;
# - Shift+Tab from Start to the first box, 50, Tab, -25 in the second: the
#   readouts follow;
# - Tab to the Cursor slider and Right: the slider's position and the
#   cursor's readout follow;
# - the views hold still; Shift+Tab back to Start and Space: the waves and
#   the Smith chart move, and the button says Pause;
# - Lesson > Pulses and reflections (Alt+L, P): lesson 2's boxes and
#   readouts and views; Step moves the time on by one step;
# - F1 with the page beside the program: the shell opens it (the prefix's
#   viewer for .html files is a recorder, html_viewer.sh), and the close box
#   then ends the program by itself with status 0, no window left.
set -euo pipefail

[[ $# -eq 3 ]] || {
    echo "usage: $0 <tarvelo-lab.exe> <accessibility_reader.exe> <tarvelo-lab.html>" >&2
    exit 2
}
program=$(realpath "$1")
reader=$(realpath "$2")
guide=$(realpath "$3")

here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=lab_session.sh
source "$here/lab_session.sh"
# shellcheck source-path=SCRIPTDIR source=html_viewer.sh
source "$here/html_viewer.sh"
# Room for the dialog, 900 x 488 client pixels, with its frame and menu.
x_session_start --screen 1024x768 wine-lab-e2e xwininfo import cmp
trap 'wine_prefix_stop; x_session_cleanup' EXIT
wine_prefix_start "$work"

# Step's button in client pixels, 681..755 x 34..57.
readonly step_x=718 step_y=45

mkdir "$work/app"
cp "$program" "$work/app/tarvelo-lab.exe"
cp "$guide" "$work/app/tarvelo-lab.html"
html_viewer_install "$work/opened.html"
printf '#!/bin/sh\nexec wine "%s"\n' "$work/app/tarvelo-lab.exe" >"$work/tarvelo-lab"
chmod +x "$work/tarvelo-lab"

lab_start "$work/tarvelo-lab"
read_tree "Tarvelo Lab" startup
expect_control startup "Load resistance, ohms" 100
expect_control startup "Load reactance, ohms" 0
expect_control startup "Line impedance, ohms" 75
# The views are pictures with their names.
expect_line startup "control 40|Waves|"
expect_line startup "control 40|Smith chart|"
expect_line startup "control 40|Phasors|"
# Readouts are static texts (41), sliders sliders (51).
expect_line startup "control 41|Reflection coefficient|0.1429 ∠ 0.0000°"
expect_line startup "control 41|VSWR|1.3333"
expect_line startup "control 41|Cursor distance from the load|0.0000 λ"
expect_line startup "control 51|Speed|3"
expect_line startup "control 51|Cursor|0"

# Start has the focus as the dialog opens: back past the preset list and Z0
# to the first box. Moving to a box with Tab or Shift+Tab chooses its text,
# which the typing replaces.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 20 50
xdotool key Tab
xdotool type --delay 20 -- -25
followed() {
    read_tree "Tarvelo Lab" typed
    grep -qxF 'control 41|Reflection coefficient|0.2774 ∠ -123.6901°' "$work/typed.txt"
}
poll 20 followed || reader_unmet typed "the reflection coefficient for 50 - j25"
expect_control typed "Load resistance, ohms" 50
expect_control typed "Load reactance, ohms" -25
expect_control typed "Reflection coefficient" "0.2774 ∠ -123.6901°"
expect_control typed VSWR 1.7676
expect_control typed "Return loss" "11.1394 dB"
expect_control typed Vmin 0.7226
expect_control typed Vmax 1.2774
expect_control typed "First minimum from the load" "0.0782 λ"
expect_control typed "First maximum from the load" "0.3282 λ"

# Z0, the preset list, Start, Step, Speed, then the Cursor slider, where
# Right moves the cursor one position toward the source.
xdotool key Tab Tab Tab Tab Tab Tab Right
# The slider moves first and the readout follows as the dialog hears of it:
# wait for both.
cursor_moved() {
    read_tree "Tarvelo Lab" cursor
    grep -qxF 'control 51|Cursor|1' "$work/cursor.txt" &&
        grep -qxF 'control 41|Cursor distance from the load|0.0050 λ' "$work/cursor.txt"
}
poll 20 cursor_moved ||
    reader_unmet cursor "the Cursor slider at 1 and the cursor 0.0050 λ from the load after Right"

# Still before Start; back to Start, and Space.
poll 10 views_still || fail "the views moved before Start"
xdotool key shift+Tab shift+Tab shift+Tab space
poll 10 views_changed || fail "the views did not move after Start"
views_capture
poll 10 views_changed || fail "the views stopped moving"
read_tree "Tarvelo Lab" running
expect_control running Pause ""

xdotool key alt+l p
lesson_two() {
    read_tree "Tarvelo Lab" pulses
    grep -q '^control [0-9]*|Source voltage, volts|' "$work/pulses.txt"
}
poll 20 lesson_two || reader_unmet pulses "lesson 2's boxes after Lesson > Pulses and reflections"
expect_control pulses "Source voltage, volts" 1
expect_control pulses "Source resistance, ohms" 25
expect_control pulses "Load resistance, ohms" 225
expect_line pulses "control 40|Line|"
expect_line pulses "control 40|Bounce diagram|"
expect_line pulses "control 40|Voltage at the probe against time|"
expect_control pulses "Source reflection coefficient" -0.5000
expect_control pulses "Load reflection coefficient" 0.5000
expect_control pulses "First wave" "0.7500 V"
expect_control pulses "Final voltage" "0.9000 V"
expect_line pulses "control 41|Time|0.0000 T"
expect_line pulses "control 51|Time|0"
expect_line pulses "control 41|Voltage at the probe|0.0000 V"
grep -q '|Load reactance, ohms|' "$work/pulses.txt" && fail "lesson 1's boxes are still shown"

# Step, pressed with the pointer: where the lesson's change leaves the
# focus is not this test's.
click "$step_x" "$step_y"
stepped() {
    read_tree "Tarvelo Lab" stepped
    grep -qxF 'control 41|Time|0.0500 T' "$work/stepped.txt"
}
poll 20 stepped || reader_unmet stepped "the time 0.0500 T after Step"

xdotool key F1
guide_opened() { program_alive && cmp -s "$work/opened.html" "$guide"; }
poll 10 guide_opened || fail "F1 did not open the page beside the program"
poll 10 html_viewer_ended || fail "the page's viewer did not end after F1: $(wine_prefix_processes)"
click_close_box "$window"
program_ended_well "the close box after F1"
echo "wine-lab-e2e: passed"
