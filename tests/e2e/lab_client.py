#!/usr/bin/python3
"""Tarvelo Lab in a real window, as a user at the keyboard and the mouse
and a screen reader's client meet it: keys from xdotool, what the program
shows read through AT-SPI, and the views' pixels from captures of the
screen.

Lesson 1: the dialog opens with the keyboard on Start/Pause; Shift+Tab back
to the load resistance box, 50, Tab and -25 make the load 50 - j25 ohms on
the 75-ohm line, and the readouts follow. Tab to Start/Pause and Space starts: the button's name
turns to Pause and the pixels of the waves and the phasors change from
capture to capture; Space again pauses, and they hold still. A click in the
waves moves the cursor there (the Cursor slider and its readout agree), and
Left, with the waves focused, one position toward the source. Lesson 2
through the Lesson menu's item: its readouts for the defaults, then Tab to
Step and Space, one time step, and nineteen more: the Time readout, and the
voltage at the probe worked from the lattice sum for the probe's position.
Escape ends the program.

Clicks go through the script that runs this one, which knows how to make
them land (under Wayland, once the compositor draws its pointer there): a
line "click <x> <y>" on standard output, in screen pixels, answered by a line
on standard input once done.

    lab_client.py [--scale <n>] [--wayland]
--scale: each of the views' pixels must be a square of n x n screen pixels.
--wayland: a Wayland client knows only where things are in its window; the
window's place comes from the compositor's scene graph.
Exits with 0 when every check passed, 1 with the first failure otherwise.
"""

import argparse
import hashlib
import re
import subprocess
import sys

import pyatspi
from atspi_support import (Failure, Listener, check, choose, find_all, keys, pump, related,
                           states, the_app, wait_for)

APP = "tarvelo-lab"
CAPTION = "Tarvelo Lab"


def dialog_of(app):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == CAPTION:
            return child
    return None


def text_of(obj):
    """What a box holds."""
    return obj.queryText().getText(0, -1)


def shown(dialog, role, name):
    """The one object of this role and name that the lesson shows: both
    lessons' controls are in the dialog, the other lesson's hidden."""
    found = find_all(dialog, lambda o: o.getRoleName() == role and o.name == name and
                     "showing" in states(o))
    if len(found) != 1:
        raise Failure("%d %ss named %r shown, not one" % (len(found), role, name))
    return found[0]


def readout(dialog, caption):
    """A readout's text: the name of the static text that the shown label
    `caption` names (a slider may have a label of the same caption)."""
    labels = find_all(dialog, lambda o: o.getRoleName() == "label" and o.name == caption and
                      "showing" in states(o))
    targets = [t for label in labels for t in related(label, pyatspi.RELATION_LABEL_FOR)
               if t.getRoleName() == "label"]
    if len(targets) != 1:
        raise Failure("the shown labels %r name %d static texts, not one" % (caption, len(targets)))
    return targets[0].name


def expect_readouts(dialog, expected):
    for name, value in expected.items():
        wait_for(lambda n=name, v=value: readout(dialog, n) == v,
                 lambda n=name, v=value: "%s to read %s (it reads %s)" % (n, v, readout(dialog, n)))
        check(True, "%s reads %s" % (name, value))


def focused_on(obj, what):
    wait_for(lambda: "focused" in states(obj), "the focus on " + what)
    check(True, "the focus is on " + what)


def capture(area):
    """The screen's pixels in `area` (x, y, width, height)."""
    command = ["import", "-silent", "-window", "root",
               "-crop", "%dx%d+%d+%d" % (area[2], area[3], area[0], area[1])]
    return subprocess.run(command + ["-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout


class Screen:
    """Where the window's objects are on the screen, in screen pixels. Qt
    gives their extents in its logical pixels (the screen's divided by the
    scale), and under Wayland from the window's corner, whose place on the
    screen only the compositor knows: the objects are placed from the
    window's corner as the display server has it."""

    def __init__(self, dialog, scale, wayland):
        self.dialog = dialog
        self.scale = scale
        self.wayland = wayland

    def window_corner(self):
        """The window's top left corner in screen pixels: under Wayland its
        content's (the part that Weston's scene graph calls opaque, within
        Qt's title bar and shadow, in logical pixels), under X the X window's."""
        if self.wayland:
            graph = subprocess.run(["weston-debug", "scene-graph"], capture_output=True,
                                   text=True, check=True).stdout
            match = re.search(r"top-level window '%s' of %s.*?\n\t\t\[opaque: \((\d+), (\d+)\)"
                              % (CAPTION, APP), graph, re.S)
            if match is None:
                raise Failure("the compositor's scene graph shows no window %r" % CAPTION)
            return (int(match.group(1)) * self.scale, int(match.group(2)) * self.scale)
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % CAPTION],
                                capture_output=True, text=True, check=True).stdout.split()
        if len(window) != 1:
            raise Failure("%d windows named %r on the X screen, not one" % (len(window), CAPTION))
        info = subprocess.run(["xwininfo", "-id", window[0]], capture_output=True, text=True,
                              check=True).stdout
        return (int(re.search(r"Absolute upper-left X: +(-?\d+)", info).group(1)),
                int(re.search(r"Absolute upper-left Y: +(-?\d+)", info).group(1)))

    def area_of(self, obj):
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        window = self.dialog.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = self.window_corner()
        return (x + (box.x - window.x) * self.scale, y + (box.y - window.y) * self.scale,
                box.width * self.scale, box.height * self.scale)


def click(x, y):
    print("click %d %d" % (x, y), flush=True)
    if not sys.stdin.readline():
        raise Failure("no answer to the click at (%d, %d)" % (x, y))


def moving(area, what):
    """Two captures in a row differ (within the bound)."""
    first = hashlib.sha1(capture(area)).digest()
    wait_for(lambda: hashlib.sha1(capture(area)).digest() != first, what + "'s pixels to change")
    check(True, what + "'s pixels change from capture to capture")


def still(area, what):
    """Two captures in a row are the same: the first after a capture that
    differed from its forerunner must come within the bound."""
    last = [hashlib.sha1(capture(area)).digest()]

    def same():
        now = hashlib.sha1(capture(area)).digest()
        held = now == last[0]
        last[0] = now
        return held
    wait_for(same, what + " to hold still")
    check(True, what + " holds still")


def sharp(area, scale, what):
    """Every pixel of the view a square of scale x scale screen pixels: the
    capture, sampled down and up again, is the same."""
    x, y, width, height = area
    check(width % scale == 0 and height % scale == 0,
          "%s is %d x %d, whole pixels at scale %d" % (what, width, height, scale))
    shown = capture(area)
    blocks = subprocess.run(
        ["convert", "ppm:-", "-sample", "%dx%d!" % (width // scale, height // scale),
         "-sample", "%dx%d!" % (width, height), "-depth", "8", "ppm:-"],
        input=shown, check=True, capture_output=True).stdout
    check(blocks == shown, "%s: every pixel is a %d x %d square" % (what, scale, scale))


def lattice_voltage(vg, rg, z0, rl, p, m):
    """The step's voltage at position p, time m (in twentieths)."""
    v1 = vg * z0 / (rg + z0)
    gg = (rg - z0) / (rg + z0)
    gl = (rl - z0) / (rl + z0)
    total, n = 0.0, 0
    while m - p - 40 * n >= 0:
        total += (gg * gl) ** n * ((m - p - 40 * n >= 0) + gl * (m - (40 - p) - 40 * n >= 0))
        n += 1
    return v1 * total


def lesson_1(dialog, views, screen):
    resistance = shown(dialog, "text", "Load resistance, ohms")
    reactance = shown(dialog, "text", "Load reactance, ohms")
    check(text_of(resistance) == "100" and text_of(reactance) == "0",
          "the boxes hold the defaults, R 100 and X 0")
    start = shown(dialog, "push button", "Start")
    focused_on(start, "Start as the dialog opens")
    # Back past the preset list, Z0 and X to R: a box that the keys bring
    # the focus to selects its text, and typing replaces it.
    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    focused_on(resistance, "the load resistance box")
    keys("5", "0", "Tab")
    focused_on(reactance, "the load reactance box after Tab")
    keys("minus", "2", "5")
    wait_for(lambda: text_of(resistance) == "50" and text_of(reactance) == "-25",
             lambda: "50 and -25 (the boxes hold %r and %r)" % (text_of(resistance),
                                                                 text_of(reactance)))
    check(True, "typed: R 50, X -25")
    expect_readouts(dialog, {
        "Reflection coefficient": "0.2774 ∠ -123.6901°",
        "VSWR": "1.7676",
        "Return loss": "11.1394 dB",
        "Vmin": "0.7226",
        "Vmax": "1.2774",
        "First minimum from the load": "0.0782 λ",
        "First maximum from the load": "0.3282 λ",
    })

    # Tab past Z0 and the preset list to Start.
    keys("Tab", "Tab", "Tab")
    focused_on(start, "Start")
    areas = {name: screen.area_of(view) for name, view in views.items()}
    if screen.scale > 1:
        for name, area in areas.items():
            sharp(area, screen.scale, name)
    keys("space")
    wait_for(lambda: start.name == "Pause", "the button to read Pause")
    check(True, "Space presses Start: the button now reads Pause")
    for name in ("the waves view", "the phasors view"):
        moving(areas[name], name)
    keys("space")
    wait_for(lambda: start.name == "Start", "the button to read Start")
    check(True, "Space presses Pause: the button reads Start again")
    for name in ("the waves view", "the phasors view"):
        still(areas[name], name)

    # A click a quarter of the way into the waves, toward the source.
    slider = shown(dialog, "slider", "Cursor")
    before = int(slider.queryValue().currentValue)
    x, y, width, height = areas["the waves view"]
    click(x + width // 4, y + height // 2)
    wait_for(lambda: slider.queryValue().currentValue != before, "the cursor to move")
    position = int(slider.queryValue().currentValue)
    check(position > 200, "the click moved the cursor from %d to %d, more than a wavelength "
          "from the load" % (before, position))
    expect_readouts(dialog, {"Cursor distance from the load": "%.4f λ" % (position / 200)})
    focused_on(views["the waves view"], "the waves after the click")
    keys("Left")
    expect_readouts(dialog, {"Cursor distance from the load": "%.4f λ" % ((position + 1) / 200)})


def lesson_2(dialog):
    choose(dialog, "Pulses and reflections")
    source = wait_for(lambda: find_all(dialog, lambda o: o.getRoleName() == "text" and
                                       o.name == "Source voltage, volts" and
                                       "showing" in states(o)),
                      "the lesson's source voltage box to show")[0]
    check(True, "Lesson > Pulses and reflections shows the source voltage box")
    expect_readouts(dialog, {
        "Source reflection coefficient": "-0.5000",
        "Load reflection coefficient": "0.5000",
        "First wave": "0.7500 V",
        "Final voltage": "0.9000 V",
        "Time": "0.0000 T",
    })
    focused_on(source, "the source voltage box")
    step = shown(dialog, "push button", "Step")
    # Rg, Z0, RL, the pulse width, the waveform, Start/Pause, Step.
    keys(*["Tab"] * 7)
    focused_on(step, "Step")
    keys("space")
    expect_readouts(dialog, {"Time": "0.0500 T"})
    # Nineteen Steps more: one delay, when the first wave has reached the load.
    keys(*["space"] * 19)
    expect_readouts(dialog, {"Time": "1.0000 T"})
    position = readout(dialog, "Probe position")
    check(position.endswith(" of the line"), "the probe's position reads %s" % position)
    p = round(float(position.split()[0]) * 20)
    voltage = "%.4f V" % lattice_voltage(1.0, 25.0, 75.0, 225.0, p, 20)
    expect_readouts(dialog, {"Voltage at the probe": voltage})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--wayland", action="store_true")
    options = parser.parse_args()
    try:
        app = wait_for(lambda: the_app(APP), "the program on the accessibility bus", 30.0)
        listener = Listener(APP)  # the program hears that it is listened to
        dialog = wait_for(lambda: dialog_of(app), "a window named %r" % CAPTION)
        check(True, "a window named %r" % CAPTION)
        wait_for(lambda: "active" in states(dialog), "the window to be active")
        pump()
        views = {"the waves view": find_all(dialog, lambda o: o.getRoleName() == "image" and
                                       o.name.lower().startswith("waves")),
                 "the phasors view": find_all(dialog, lambda o: o.getRoleName() == "image" and
                                         o.name.lower().startswith("phasors"))}
        for name, found in views.items():
            check(len(found) == 1, "one image for %s (%s)" % (name, [o.name for o in found]))
        lesson_1(dialog, {name: found[0] for name, found in views.items()},
                 Screen(dialog, options.scale, options.wayland))
        lesson_2(dialog)
        del listener
        keys("Escape")
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
