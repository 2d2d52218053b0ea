#!/usr/bin/python3
"""What the screen reader's end-to-end tests share: waiting for a program's
objects and events on the accessibility bus, finding objects by role, name
and label, actions, the dialog's announcements, and keys through xdotool.
A check that holds prints "ok: ..."; one that fails raises Failure.
"""

import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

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
    """The predicate's first true value, asked until `timeout`; a failure
    then, named by `what` (or by what the function `what` says then)."""
    end = time.monotonic() + timeout
    while True:
        pump()
        value = predicate()
        if value:
            return value
        if time.monotonic() >= end:
            raise Failure("timed out waiting for " + (what() if callable(what) else what))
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

    def __init__(self, app_name):
        self.app_name = app_name
        self.events = []
        for event_type in self.TYPES:
            pyatspi.Registry.registerEventListener(self._on_event, event_type)

    def _on_event(self, raw):
        try:
            app = raw.host_application
            if app is None or app.name != self.app_name:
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


def the_app(name):
    """The program of that name on the accessibility bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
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


def choose(dialog, item):
    entry = find(dialog, "menu item", item)
    do_action(entry, "Press")
