#!/usr/bin/python3
"""The main task with a real screen reader: Orca listens while keys from
xdotool go through the task as a blind user would, and each step checks
what Orca would speak.

Orca writes every phrase it speaks to its debug file ("SPEECH OUTPUT:
'...'"). It opens that file with Python's default buffering, which holds the
last few kilobytes back while Orca is idle, so a reader of a plain file sees
Orca fall silent after a step. The debug file here is a pseudo-terminal,
which Python writes line by line. Orca needs no speech server for this: it
logs what it would have said.

    orca_client.py <transcript>
writes every step and what Orca said to <transcript>; exits with 0 when each
step was heard as expected, 1 otherwise.
"""

import os
import pty
import re
import select
import subprocess
import sys
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{|\[\{|$)")
QUIET = 0.4  # seconds without a line from Orca: it has said all it will


class Orca:
    def __init__(self):
        # The terminal's other end stays open here, so that it never hangs up.
        self.master, self.slave = pty.openpty()
        path = os.ttyname(self.slave)
        environment = dict(os.environ,
                           GSETTINGS_BACKEND="memory",  # its settings, kept in memory
                           SPEECHD_CMD="/bin/false")     # no speech server is started
        self.process = subprocess.Popen(
            ["orca", "--debug-file=" + path, "--disable", "braille"],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.set_blocking(self.master, False)
        self.pending = b""

    def lines(self, timeout):
        """The lines Orca writes within `timeout`, or until it is quiet."""
        found = []
        end = time.monotonic() + timeout
        quiet_since = time.monotonic()
        while time.monotonic() < end:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                try:
                    self.pending += os.read(self.master, 65536)
                except OSError:
                    break
                *complete, self.pending = self.pending.split(b"\n")
                found += [line.decode("utf-8", "replace") for line in complete]
                quiet_since = time.monotonic()
            elif found and time.monotonic() - quiet_since > QUIET:
                break
        return found

    def hear(self, expected, timeout=10.0):
        """What Orca says until it has said each of `expected` (in any
        order) and fallen quiet; fails after `timeout`."""
        said = []
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for line in self.lines(min(2.0, max(0.1, end - time.monotonic()))):
                match = SPEECH.search(line)
                if match:
                    said.append(match.group(1).strip())
            if all(any(e in s for s in said) for e in expected) and said:
                # Whatever follows at once belongs to the same step.
                for line in self.lines(QUIET):
                    match = SPEECH.search(line)
                    if match:
                        said.append(match.group(1).strip())
                return said, True
        return said, False

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def keys(*names):
    # Keys far apart: Qt holds each key until the screen reader has seen it
    # and gives up after 100 ms; a late answer then settles the fate of the
    # next key held instead (see the test's report). A busy Orca answers late.
    subprocess.run(["xdotool", "key", "--delay", "600", *names], check=True)


# The main task, one step at a time: the keys, and the words Orca must say.
STEPS = [
    ("Orca starts; the focus is on Start", [], ["Screen reader on", "Start push button"]),
    ("Tab to the box", ["Tab"], ["Load Impedance text"]),
    ("type 1", ["1"], ["1"]),
    ("type 0", ["0"], ["0"]),
    ("type 0", ["0"], ["0"]),
    ("Tab to the button", ["Tab"], ["Start push button"]),
    ("Space presses Start", ["space"], ["space"]),
    ("Where am I (KP_Enter)", ["KP_Enter"], ["Stop push button"]),
    ("flat review, the line of the focus (KP_8)", ["KP_8"], ["100 Stop"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["V+ incident wave"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["V- reflected wave"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["(V+) + (V-) total"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["(V+) + (V-)"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["Zo ZL Reflection Coefficient Vmin Vmax"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["75 100 0.1429 0.8571 1.1429"]),
    ("leave flat review (KP_Subtract)", ["KP_Subtract"], ["Leaving flat review"]),
    ("Space presses Stop", ["space"], ["space"]),
    ("Alt+F opens the menu", ["alt+f"], ["Accumulate"]),
    ("Return chooses Accumulate", ["Return"], ["Start push button"]),
    ("Alt+F, Down", ["alt+f", "Down"], ["About"]),
    ("Return chooses About", ["Return"], ["About Tarvelo dialog", "OK push button"]),
    ("Return closes About", ["Return"], ["Tarvelo dialog", "Start push button"]),
    ("F1 finds no help", ["F1"], ["alert", "Failed to launch help.", "OK push button"]),
    ("Return closes the alert", ["Return"], ["Start push button"]),
    ("Alt+F, Up", ["alt+f", "Up"], ["Quit"]),
]


def main():
    transcript = open(sys.argv[1], "w", encoding="utf-8")
    orca = Orca()
    ok = True
    try:
        for name, pressed, expected in STEPS:
            if pressed:
                keys(*pressed)
            # Orca takes a while to start on a busy machine.
            began = time.monotonic()
            said, heard = orca.hear(expected, 10.0 if pressed else 40.0)
            name = "%s (%.1f s)" % (name, time.monotonic() - began)
            transcript.write("%s: %s\n" % (name, " | ".join(said)))
            transcript.flush()
            print("%s: %s: %s" % ("ok" if heard else "NOT HEARD", name, " | ".join(said)))
            if not heard:
                print("expected to hear: %s" % " | ".join(expected), file=sys.stderr)
                ok = False
                break
        if ok:
            keys("Return")  # Quit
    finally:
        orca.stop()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
