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

Keys, one event at a time. Qt hands each key press and release to the
screen reader over the accessibility bus and holds it back until the answer
(used or not), for at most 100 ms; when an answer is late, Qt lets that key
and every key held behind it through, and the answers still to come then
settle the fate of keys they were never about: a key Orca used can drop the
next one. On a busy machine answers are late, and keys sent together came
out lost or reordered. So each key goes down, and only once Orca has handled
it and fallen quiet, up; the next key only once Orca has handled the
release. The X server here repeats no key that is held. A key that Orca
uses itself (flat review on the keypad) can reach the program as well when
the answer is late; the steps use none that the program would act on.

The Orca class and run() serve the other programs' Orca tests too.

    orca_client.py <transcript> <debug>
writes every step and what Orca said to <transcript>, and all that Orca
wrote to its debug file to <debug>; exits with 0 when each step was heard as
expected, 1 otherwise.
"""

import os
import pty
import re
import select
import subprocess
import sys
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{|\[\{|$)")
KEY_HANDLED = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_(PRESSED|RELEASED)_EVENT")
KEY_USED = re.compile(r"^(vvvvv|\^\^\^\^\^) CONSUME ATSPI_KEY_")
STARTED = "ORCA: Starting registry"  # from here on Orca hears events and keys
REJECTED = "bad content sent to speak()"
QUIET = 0.4  # seconds without a line from Orca: it has said all it will
KEY_WAIT = 20.0  # seconds for Orca to handle a key; milliseconds when idle


def alone():
    """What Orca starts under so that it sees no other Orca of this user: one
    running already (the user's own, or another test's) makes a new one end
    at once. In a process namespace of its own, with /proc showing only that,
    it looks for others and finds none; the namespace ends with it, taking
    anything it started along. Where no namespace can be made, the test
    fails at once if another Orca runs."""
    command = ["unshare", "--pid", "--mount-proc", "--kill-child=SIGTERM"]
    if os.geteuid() != 0:
        command.insert(1, "--map-current-user")
    try:
        if subprocess.run(command + ["true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return command
    except OSError:
        pass
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True).stdout.split()
    if others:
        sys.exit("another Orca of this user runs (process %s), and without a process "
                 "namespace of its own (unshare) the test's Orca would end at once"
                 % ", ".join(others))
    return []


class Orca:
    def __init__(self, debug):
        self.debug = debug
        # The terminal's other end stays open here, so that it never hangs up.
        self.master, self.slave = pty.openpty()
        path = os.ttyname(self.slave)
        environment = dict(os.environ,
                           GSETTINGS_BACKEND="memory",  # its settings, kept in memory
                           SPEECHD_CMD="/bin/false")     # no speech server is started
        self.process = subprocess.Popen(
            alone() + ["orca", "--debug-file=" + path, "--disable", "braille"],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.set_blocking(self.master, False)
        self.pending = b""
        self.said = []       # everything spoken so far
        self.handled = {"PRESSED": 0, "RELEASED": 0}
        self.using = 0       # keys whose command Orca is carrying out
        self.started = False
        self.rejected = []   # what Orca's speech refused
        self.lines = 0       # lines written so far

    def read(self, timeout):
        """Reads what Orca wrote within `timeout`; True if it wrote anything."""
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return False
        try:
            self.pending += os.read(self.master, 65536)
        except OSError:
            return False
        *complete, self.pending = self.pending.split(b"\n")
        for raw in complete:
            line = raw.decode("utf-8", "replace")
            self.debug.write(line + "\n")
            self.lines += 1
            match = SPEECH.search(line)
            if match:
                self.said.append(match.group(1).strip())
            match = KEY_HANDLED.search(line)
            if match:
                self.handled[match.group(1)] += 1
            if KEY_USED.search(line):
                self.using += 1 if line.startswith("v") else -1
            if STARTED in line:
                self.started = True
            if REJECTED in line:
                self.rejected.append(line.strip())
        return True

    def wait(self, condition, timeout):
        end = time.monotonic() + timeout
        while not condition():
            if time.monotonic() >= end or self.ended():
                return condition()
            self.read(0.05)
        return True

    def ended(self):
        """Orca has ended, and all it wrote has been read."""
        if self.process.poll() is None:
            return False
        while self.read(0):
            pass
        return True

    def settle(self):
        """Reads until Orca has been quiet for a while."""
        quiet_since = time.monotonic()
        while time.monotonic() - quiet_since < QUIET:
            if self.read(0.05):
                quiet_since = time.monotonic()

    def key_event(self, action, key, kind, handed_on):
        """Sends one key going down or coming up (xdotool keydown or keyup)
        and waits until Orca has handled it, carried out whatever it does
        with it, and fallen quiet; False if it never heard of it. A key that
        may not be `handed_on` (Qt hands on no key that makes a shortcut,
        such as the f of Alt+F) counts as handled once Orca has written
        anything since, such as what the shortcut opened."""
        before = self.handled[kind] + 1
        lines = self.lines
        subprocess.run(["xdotool", action, key], check=True)
        while self.wait(lambda: (self.handled[kind] >= before or
                                 (not handed_on and self.lines > lines)) and self.using == 0,
                        KEY_WAIT):
            self.settle()
            if self.using == 0:
                return True
        return False

    def press(self, keystroke):
        """A key, or a chord such as alt+f, as single key events, each
        handled by Orca before the next: the keys of a chord go down in
        order and come up the other way round."""
        keys = keystroke.split("+")
        for i, key in enumerate(keys):
            if not self.key_event("keydown", key, "PRESSED", i == 0):
                raise KeyNotHandled("%s went down" % key)
        for key in reversed(keys):
            if not self.key_event("keyup", key, "RELEASED", False):
                raise KeyNotHandled("%s came up" % key)

    def hear(self, start, expected, timeout):
        """What Orca said since `start` (an index into everything said),
        once it has said each of `expected` (in any order; each within one
        phrase, or as one phrase if Exactly) and fallen quiet; with whether
        it did within `timeout`."""
        heard = self.wait(
            lambda: all(any(found(e, s) for s in self.said[start:]) for e in expected), timeout)
        self.settle()
        return self.said[start:], heard

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class KeyNotHandled(Exception):
    pass


class Exactly(str):
    """What Orca must say as one whole phrase (its closing full stop aside),
    where the words alone would also be found inside a longer phrase, such
    as a list's item inside the program's own announcement of it."""

    def found_in(self, said):
        return said.rstrip(".") == self


def found(expected, said):
    if isinstance(expected, Exactly):
        return expected.found_in(said)
    return expected in said


STARTED_100 = "notification Started. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429."
STOPPED_100 = "notification Stopped. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429."

# The main task, one step at a time: the keys, and the words Orca must say.
STEPS = [
    ("Tab to the box", ["Tab"], ["Load Impedance text"]),
    ("type 1", ["1"], ["1"]),
    ("type 0", ["0"], ["0"]),
    ("type 0", ["0"], ["0"]),
    ("Tab to the button", ["Tab"], ["Start push button"]),
    ("Space presses Start", ["space"], ["space", STARTED_100]),
    ("flat review, the line of the focus (KP_8)", ["KP_8"], ["100 Stop"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["V+ incident wave"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["V- reflected wave"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["(V+) + (V-) total"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["(V+) + (V-)"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["Zo ZL Reflection Coefficient Vmin Vmax"]),
    ("flat review, next line (KP_9)", ["KP_9"], ["75 100 0.1429 0.8571 1.1429"]),
    ("leave flat review (KP_Subtract)", ["KP_Subtract"], ["Leaving flat review"]),
    ("Space presses Stop", ["space"], ["space", STOPPED_100]),
    ("Alt+F opens the menu", ["alt+f"], ["Accumulate"]),
    ("Return chooses Accumulate", ["Return"], ["Start push button", "notification Accumulate on."]),
    ("Alt+F, Down", ["alt+f", "Down"], ["About"]),
    ("Return chooses About", ["Return"], ["About Tarvelo dialog", "OK push button"]),
    ("Return closes About", ["Return"], ["Tarvelo dialog", "Start push button"]),
    ("F1 finds no help", ["F1"], ["alert", "Failed to launch help.", "OK push button"]),
    ("Return closes the alert", ["Return"], ["Start push button"]),
    ("Alt+F, Return chooses Accumulate again", ["alt+f", "Return"],
     ["notification Accumulate off."]),
    ("Alt+F, Up", ["alt+f", "Up"], ["Quit"]),
]


def run(transcript_path, debug_path, opening, steps, finish):
    """Starts Orca and waits until it has said each of `opening` (what it
    speaks of the focus it finds), then goes through `steps`, (name, keys,
    what Orca must say) each, and at last sends the key `finish` (which ends
    the program, so that nothing answers for it). Writes the transcript and
    Orca's debug output; returns 0 when every step was heard, 1 otherwise."""
    transcript = open(transcript_path, "w", encoding="utf-8")
    debug = open(debug_path, "w", encoding="utf-8")
    orca = Orca(debug)
    ok = True

    def report(name, began, start, expected, heard):
        name = "%s (%.1f s)" % (name, time.monotonic() - began)
        said = " | ".join(orca.said[start:])
        transcript.write("%s: %s\n" % (name, said))
        transcript.flush()
        print("%s: %s: %s" % ("ok" if heard else "NOT HEARD", name, said))
        if not heard:
            print("expected to hear: %s" % " | ".join(expected), file=sys.stderr)
            if orca.ended():
                print("Orca ended with status %d" % orca.process.returncode, file=sys.stderr)
        return heard

    try:
        # Orca takes a while to start on a busy machine; keys go to it only
        # once it hears them, and the focus it found is spoken.
        began = time.monotonic()
        expected = ["Screen reader on"] + opening
        _, heard = orca.hear(0, expected, 60.0)
        heard = heard and orca.wait(lambda: orca.started, 30.0)
        ok = report("Orca starts; it speaks the focus", began, 0, expected, heard)
        for name, pressed, expected in steps if ok else []:
            began = time.monotonic()
            start = len(orca.said)
            for keystroke in pressed:
                orca.press(keystroke)
            _, heard = orca.hear(start, expected, 20.0)
            if not report(name, began, start, expected, heard):
                ok = False
                break
        if ok:
            subprocess.run(["xdotool", "key", finish], check=True)
    except KeyNotHandled as key:
        print("NOT HANDLED: Orca did not hear that %s" % key, file=sys.stderr)
        ok = False
    finally:
        orca.stop()
        debug.close()
    if orca.rejected:
        print("Orca's speech refused what it was given:\n  %s" % "\n  ".join(orca.rejected),
              file=sys.stderr)
        ok = False
    return 0 if ok else 1


def main():
    # The focus is on Start as the dialog opens; Return on the menu's Quit
    # (the last step) ends the program.
    return run(sys.argv[1], sys.argv[2], ["Start push button"], STEPS, "Return")


if __name__ == "__main__":
    sys.exit(main())
