#!/usr/bin/python3
"""Tarvelo Lab heard through Orca: keys from xdotool choose presets in the
"Preset load" list (heard with its choice on Tab, and each new choice as
the keys make it, in the closed list and in the open one), go through the
load 50 - j25 ohms (with the message line's word on a lone minus sign),
round the Tab order from Start to the boxes and back, Start and Pause heard
with their numbers, a readout read by Orca's flat review, and lesson 2
through the Lesson menu, where a Step is heard with the voltage at the
probe and the "Source waveform" list with its choice. Each step checks what
Orca would speak (orca_client.py says how Orca is started, fed one key at a
time and listened to).

    lab_orca_client.py <transcript> <debug>
Exits with 0 when each step was heard as expected, 1 otherwise.
"""

import sys

from orca_client import Exactly, run

# The dialog opens with the focus on Start.
OPENING = ["Start push button"]

# A list's item is heard from the list itself, as one phrase: the program's
# own announcement of a preset also holds its words.
STEPS = [
    # R = 100 ohms is no preset: the list shows no choice.
    ("Shift+Tab to the preset list", ["shift+Tab"], ["Preset load combo box"]),
    ("Down chooses the first preset", ["Down"],
     [Exactly("short (0)"), "notification Preset load short (0)."]),
    ("Right chooses the next", ["Right"], [Exactly("open"), "notification Preset load open."]),
    ("Up chooses the one before", ["Up"], [Exactly("short (0)")]),
    ("Alt+Down opens the list", ["alt+Down"], ["List with 9 items"]),
    ("Down twice in the open list", ["Down", "Down"], [Exactly("matched (Z0)")]),
    ("Return chooses it and closes the list", ["Return"],
     ["Preset load combo box", Exactly("matched (Z0)"), "notification Preset load matched (Z0)."]),
    ("Tab to Start", ["Tab"], ["Start push button"]),
    ("Shift+Tab back: the list says its choice", ["shift+Tab"],
     ["Preset load combo box", Exactly("matched (Z0)")]),
    ("Tab to Start again", ["Tab"], ["Start push button"]),
    # The matched load filled R with Z0.
    ("Tab five times to the load resistance box", ["Tab"] * 5,
     ["Step push button", "Speed slider", "Cursor slider", "Waves", "Load resistance, ohms text",
      "75 selected"]),
    ("type 5", ["5"], ["5"]),
    ("type 0", ["0"], ["0"]),
    ("Tab to the reactance box", ["Tab"], ["Load reactance, ohms"]),
    # A lone minus sign is no number yet: the message line says what the box
    # takes, and Orca hears it.
    ("type -", ["minus"], ["dash", "notification Load reactance: type a number of ohms"]),
    ("type 2", ["2"], ["2"]),
    ("type 5", ["5"], ["5"]),
    ("Shift+Tab six times back to Start", ["shift+Tab"] * 6,
     ["Waves", "Cursor slider", "Speed slider", "Step push button", "Start push button"]),
    ("Space presses Start", ["space"], ["space", "notification Started.", "VSWR 1.7676"]),
    ("Space presses Pause", ["space"], ["space", "notification Paused."]),
    # Flat review reads the window line by line: the line of the focus,
    # then down to the readouts' first line.
    ("flat review, the line of the focus (KP_8)", ["KP_8"], ["Start"]),
    ("flat review down to the readouts", ["KP_9"] * 4,
     ["Reflection coefficient 0.2774 ∠ -123.6901° Vmin 0.7226"]),
    ("leave flat review (KP_Subtract)", ["KP_Subtract"], ["Leaving flat review"]),
    ("Alt+L opens the Lesson menu", ["alt+l"], ["Standing waves"]),
    # The lesson's first box comes as Tab brings it: its text selected.
    ("Down, Return: Pulses and reflections", ["Down", "Return"],
     ["Source voltage, volts", "1 selected"]),
    ("Shift+Tab five times to Step", ["shift+Tab"] * 5,
     ["Probe position slider", "Time slider", "Reset push button", "Step push button"]),
    ("Space presses Step", ["space"],
     ["space", "notification Time 0.0500 T. Voltage at the probe"]),
    ("Shift+Tab twice to the waveform list", ["shift+Tab"] * 2,
     ["Start push button", "Source waveform combo box", Exactly("Step")]),
    ("Down chooses the pulse", ["Down"], [Exactly("Pulse")]),
    ("Tab to Start, Shift+Tab back: the list says its choice", ["Tab", "shift+Tab"],
     ["Start push button", "Source waveform combo box", Exactly("Pulse")]),
    ("Tab twice to Step", ["Tab"] * 2, ["Start push button", "Step push button"]),
]


def main():
    # Escape, with the focus on Step, ends the program.
    return run(sys.argv[1], sys.argv[2], OPENING, STEPS, "Escape")


if __name__ == "__main__":
    sys.exit(main())
