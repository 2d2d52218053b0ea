#!/usr/bin/python3
"""A screen reader's part in the end-to-end accessibility test.

Drives the running program through AT-SPI alone, as assistive technology
does: finds the load impedance box by its label, enters a load impedance
through EditableText, presses Start through its action, reads every readout
through its caption and the strips' names and descriptions, presses Stop,
chooses Accumulate and About from the menu through their actions, closes
About and, after the keyboard part, quits. Checks on the way the events a
client receives: text changed and caret moved while typing, a readout's new
value, the strips' new descriptions, focus moving with Tab and into the menu,
and that a tick of the running animation raises no event at all.

The keyboard part types with xdotool into the same X session: Tab reaches the
box and the button, typing is heard as text changes, Alt+F opens the menu,
and F1 brings up the help failure's alert, read through its text.

    atspi_client.py            runs everything and prints what it checked
Exits with 0 when every check passed, 1 with the first failure otherwise.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

APP = "tarvelo"
WAIT = 10.0  # seconds for anything to happen; most things take milliseconds


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok:", message)


def pump(seconds=0.0):
    """Delivers the events that arrived, for `seconds` at least."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.005)


def wait_for(predicate, what, timeout=WAIT):
    end = time.monotonic() + timeout
    while True:
        pump()
        value = predicate()
        if value:
            return value
        if time.monotonic() >= end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.01)


class Event:
    def __init__(self, raw):
        self.type = raw.type
        self.detail1 = raw.detail1
        self.detail2 = raw.detail2
        self.data = raw.any_data
        self.source = raw.source
        try:
            self.role = raw.source.getRoleName()
            self.name = raw.source.name
        except Exception:  # the source may be gone already
            self.role = self.name = None

    def __repr__(self):
        return "%s(%s, %s, %r) from [%s | %s]" % (
            self.type, self.detail1, self.detail2, self.data, self.role, self.name)


class Listener:
    """Records every event that the program raises."""

    TYPES = ["object:", "window:", "focus:"]

    def __init__(self):
        self.events = []
        for event_type in self.TYPES:
            pyatspi.Registry.registerEventListener(self._on_event, event_type)

    def _on_event(self, raw):
        try:
            app = raw.host_application
            if app is None or app.name != APP:
                return
        except Exception:
            return
        self.events.append(Event(raw))

    def clear(self):
        pump()
        self.events = []

    def of(self, event_type, source):
        """The events of this type from `source`, which must be given: an
        event from any other object proves nothing."""
        if source is None:
            raise Failure("no object to hear %s from" % event_type)
        return [e for e in self.events if e.type.startswith(event_type) and e.source == source]

    def wait(self, event_type, source, what=None):
        return wait_for(lambda: self.of(event_type, source),
                        what or "%s from %s" % (event_type, source))


def find_all(root, predicate):
    found = []
    if root is None:
        return found
    if predicate(root):
        found.append(root)
    for i in range(root.childCount):
        found.extend(find_all(root.getChildAtIndex(i), predicate))
    return found


def find(root, role, name):
    """The first object with this role and name; a failure when there is none."""
    matches = find_all(root, lambda o: o.getRoleName() == role and o.name == name)
    if not matches:
        raise Failure("no %s named %r" % (role, name))
    return matches[0]


def related(obj, relation):
    for r in obj.getRelationSet():
        if r.getRelationType() == relation:
            return [r.getTarget(i) for i in range(r.getNTargets())]
    return []


def labelled_by(root, caption):
    """The object that the label `caption` names, found through the label."""
    label = find(root, "label", caption)
    targets = related(label, pyatspi.RELATION_LABEL_FOR)
    check(len(targets) == 1, "the label %r names one object" % caption)
    target = targets[0]
    check(related(target, pyatspi.RELATION_LABELLED_BY) == [label],
          "that object is labelled by %r" % caption)
    return target


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def do_action(obj, name):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(name in names, "[%s | %s] has the action %r (%s)" % (
        obj.getRoleName(), obj.name, name, ", ".join(names)))
    action.doAction(names.index(name))


def the_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP:
            return app
    return None


def windows(app):
    """The program's windows; one that goes away while asked about is left out."""
    found = []
    for i in range(app.childCount):
        try:
            child = app.getChildAtIndex(i)
            if child is not None:
                found.append((child, child.getRoleName(), child.name))
        except GLib.Error:
            pass
    return found


def window(app, role, name=None):
    for child, child_role, child_name in windows(app):
        if child_role == role and (name is None or child_name == name):
            return child
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def main_task(listener, app):
    dialog = wait_for(lambda: window(app, "dialog", "Tarvelo"), "a dialog named Tarvelo")
    check(True, "the main window is a dialog named 'Tarvelo'")

    # The box, found by its label.
    box = labelled_by(dialog, "Load Impedance")
    check(box.getRoleName() == "text", "the box is a text field")
    check({"editable", "focusable", "enabled"} <= states(box), "it is editable and focusable")
    check(box.name == "Load Impedance", "it is named 'Load Impedance'")
    text = box.queryText()
    editable = box.queryEditableText()

    # A load impedance entered through EditableText, a character at a time,
    # each heard as an insertion and a caret move.
    listener.clear()
    for position, character in enumerate("100"):
        editable.insertText(position, character, 1)
        inserted = listener.wait("object:text-changed:insert", box)
        check((inserted[-1].detail1, inserted[-1].data) == (position, character),
              "inserting %r is heard as text inserted at %d" % (character, position))
        moved = listener.wait("object:text-caret-moved", box)
        check(moved[-1].detail1 == position + 1, "and the caret moving to %d" % (position + 1))
        listener.clear()
    check(text.getText(0, -1) == "100" and text.caretOffset == 3,
          "the Text interface reads '100' with the caret at its end")

    # Deleting and setting the whole text, as typing would: the first line
    # only, without control characters.
    editable.deleteText(1, 2)
    removed = listener.wait("object:text-changed:delete", box)
    check((removed[-1].detail1, removed[-1].data) == (1, "0"), "deleting is heard with its text")
    editable.setTextContents("1\t00\nsecond line")
    wait_for(lambda: text.getText(0, -1) == "100", "the set text")
    check(True, "setting '1<tab>00<newline>second line' leaves what typing would: '100'")
    listener.clear()

    # Start, through the button's action, as a click.
    start = labelled_button(dialog, "Start")
    do_action(start, "Press")
    wait_for(lambda: start.name == "Stop", "the button to read Stop")
    check(True, "pressing Start through its action starts: the button now reads 'Stop'")

    readouts = {
        "Zo": "75", "ZL": "100", "Reflection Coefficient": "0.1429",
        "Vmin": "0.8571", "Vmax": "1.1429",
    }
    for caption, value in readouts.items():
        readout = labelled_by(dialog, caption)
        check(readout.name == value, "%s reads %s" % (caption, value))
        if caption != "Zo":
            listener.wait("object:property-change:accessible-name", readout,
                          "the %s readout's change" % caption)
            check(True, "the %s readout's new value is announced" % caption)

    strips = check_strips(dialog, [
        "Incident wave of amplitude 1, travelling towards the load.",
        "Reflected wave of amplitude 0.1429, upright (reflection coefficient 0.1429), "
        "travelling back from the load.",
        "Total of both waves, whose amplitude along the line lies between Vmin 0.8571 "
        "and Vmax 1.1429.",
    ])
    for strip in strips:
        listener.wait("object:property-change:accessible-description", strip)
    check(True, "each strip's new description is announced")
    check(not listener.of("object:property-change:accessible-name", start),
          "the button's new name is not sent as Qt would send it, with the object for the text")
    heard_announcement(listener, dialog,
                       "Started. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429.")

    # A second of animation: a dozen ticks, and not one event, no announcement.
    listener.clear()
    pump(1.2)
    check(not listener.events, "twelve ticks of the animation raise no event (%s)" % listener.events)

    do_action(start, "Press")
    wait_for(lambda: start.name == "Start", "the button to read Start")
    check(True, "pressing Stop through its action stops: the button reads 'Start' again")
    heard_announcement(listener, dialog,
                       "Stopped. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429.")
    check_strips(dialog, [
        "Stopped. Incident wave of amplitude 1, travelling towards the load.",
        "Stopped. Reflected wave of amplitude 0.1429, upright (reflection coefficient 0.1429), "
        "travelling back from the load.",
        "Stopped. Total of both waves, whose amplitude along the line lies between Vmin "
        "0.8571 and Vmax 1.1429.",
    ], wait=True)

    # The menu, through its items' actions.
    listener.clear()
    choose(dialog, "Accumulate")
    total = find(dialog, "image", "(V+) + (V-) total")
    listener.wait("object:property-change:accessible-description", total)
    check("Accumulate is on" in total.description,
          "Accumulate from the menu: the total strip says so (%r)" % total.description)
    heard_announcement(listener, dialog, "Accumulate on.")

    choose(dialog, "About")
    about = wait_for(lambda: window(app, "dialog", "About Tarvelo"), "the About box")
    check(True, "About from the menu: a dialog named 'About Tarvelo'")
    do_action(find(about, "push button", "OK"), "Press")
    wait_for(lambda: window(app, "dialog", "About Tarvelo") is None, "the About box to close")
    check(True, "its OK button's action closes it")
    return app, dialog, box, start


def labelled_button(dialog, name):
    button = find(dialog, "push button", name)
    check(True, "a push button %r" % name)
    return button


def heard_announcement(listener, dialog, text):
    """What a press did, said as a screen reader speaks a notification: the
    dialog's one notification appears (anew) with `text`. Clears the
    listener, so that the next press's appearing is its own."""
    notices = wait_for(
        lambda: find_all(dialog, lambda o: o.getRoleName() == "notification"),
        "the dialog's notification")
    check(len(notices) == 1, "the dialog has one notification")
    notice = notices[0]
    shown = listener.wait("object:state-changed:showing", notice, "the notification to appear")
    check(shown[-1].detail1 == 1, "it appears (%s)" % shown[-1])
    wait_for(lambda: notice.name == text, "the notification to read %r" % text)
    check(True, "and says: %s" % text)
    listener.clear()


def check_strips(dialog, descriptions, wait=False):
    strips = []
    names = ["V+ incident wave", "V- reflected wave", "(V+) + (V-) total"]
    for name, description in zip(names, descriptions):
        strip = find(dialog, "image", name)
        check(True, "an image named %r" % name)
        if wait:
            wait_for(lambda s=strip, d=description: s.description == d, "%r's description" % name)
        check(strip.description == description, "%r says: %s" % (name, description))
        strips.append(strip)
    return strips


def choose(dialog, item):
    entry = find(dialog, "menu item", item)
    do_action(entry, "Press")


def keyboard_part(listener, app, dialog, box, start):
    """Keys only, as a user without a mouse."""
    wait_for(lambda: "active" in states(dialog), "the main window to be active")
    listener.clear()
    keys("Tab")
    focus = listener.wait("focus:", box, "the focus on the box")
    check("focused" in states(box), "Tab: the box reports the focus (%s)" % focus[-1])
    listener.clear()
    keys("5")
    typed = listener.wait("object:text-changed:insert", box)
    check(typed[-1].data == "5", "typing 5 over the selected text is heard as '5' inserted")
    keys("BackSpace")
    deleted = listener.wait("object:text-changed:delete", box)
    check(deleted[-1].data == "5", "Backspace is heard as '5' deleted")
    listener.clear()
    keys("Tab")
    listener.wait("focus:", start, "the focus on the button")
    check("focused" in states(start), "Tab again: the button reports the focus")

    listener.clear()
    keys("alt+f")
    accumulate = find(dialog, "menu item", "Accumulate")
    listener.wait("focus:", accumulate, "the focus on Accumulate")
    check(True, "Alt+F opens the menu: the focus is on 'Accumulate'")
    # Heard afresh: the focus event of Accumulate above must not count.
    about = find(dialog, "menu item", "About")
    listener.clear()
    keys("Down")
    listener.wait("focus:", about, "the focus on About")
    check(True, "Down: the focus is on 'About'")
    keys("Escape", "Escape")
    wait_for(lambda: "focused" in states(start), "the focus back on the button")
    check(True, "Escape closes the menu, the button has the focus again")

    # F1 finds no help file: the failure is an alert whose text is read.
    keys("F1")
    alert = wait_for(lambda: window(app, "alert"), "the help failure's alert")
    texts = [o.name for o in find_all(alert, lambda o: o.getRoleName() == "label")]
    check(texts == ["Failed to launch help."], "F1: an alert reading %s" % texts)
    do_action(find(alert, "push button", "OK"), "Press")
    wait_for(lambda: window(app, "alert") is None, "the alert to close")
    check(True, "its OK button's action closes it")


def main():
    try:
        app = wait_for(the_app, "the program on the accessibility bus")
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    # Only once the program is there: Qt asks the registry which events are
    # listened to when it joins the bus, and hears of new listeners after.
    listener = Listener()
    try:
        app, dialog, box, start = main_task(listener, app)
        keyboard_part(listener, app, dialog, box, start)
        choose(dialog, "Quit")
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    finally:
        for event_type in Listener.TYPES:
            pyatspi.Registry.deregisterEventListener(listener._on_event, event_type)
    return 0


if __name__ == "__main__":
    sys.exit(main())
