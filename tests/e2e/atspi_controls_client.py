#!/usr/bin/python3
"""A screen reader's part in the controls' accessibility test.

Drives the tests' control dialog (tests/platform/control_dialog.h, shown by
the controls program) through AT-SPI alone: the slider, found by its label,
read and set through its Value; the drop-down list, found by its label, read
(its name and its text are its choice) and chosen from through its action
and keys; the edit box typed into through EditableText; the drawn area read
as a focusable picture with its name and description, and given the focus.
The open list takes keys from xdotool in the same X session. Each change is
checked in what the dialog heard, which its log label shows; OK ends the
program.

    atspi_controls_client.py <the program's name on the bus>
Exits with 0 when every check passed, 1 with the first failure otherwise.
"""

import sys

import pyatspi

from atspi_support import (Failure, check, do_action, find, find_all, keys, labelled_by, states,
                           the_app, wait_for, window)


def heard(log, tail):
    """Waits until the dialog's log ends with `tail`."""
    wait_for(lambda: log.name.endswith(tail), "the dialog to hear %r (it heard %r)" % (
        tail, log.name))
    check(True, "the dialog heard %r" % tail)


def slider_part(dialog, log):
    slider = labelled_by(dialog, "Speed")
    check(slider.getRoleName() == "slider", "the slider is a slider")
    check("focusable" in states(slider), "it is focusable")
    value = slider.queryValue()
    check((value.minimumValue, value.maximumValue, value.currentValue) == (0, 20, 10),
          "its Value reads 10 of 0 to 20")
    value.currentValue = 13  # a screen reader's change is the user's
    heard(log, "hscroll 4 13 | hscroll 8 0")
    check(value.currentValue == 13, "and it reads 13 now")


def list_part(dialog, log):
    combo = labelled_by(dialog, "Preset")
    check(combo.getRoleName() == "combo box", "the list is a combo box")
    items = [o for o in find_all(combo, lambda o: o.getRoleName() == "list item")]
    names = [item.name for item in items]
    check(names == ["short", "open", "75 + j75 \u03A9"], "its items are %r" % names)
    check(combo.name == "short", "it reads its choice, 'short'")
    # A screen reader speaks a combo box's text as its value.
    check(combo.queryText().getText(0, -1) == "short", "its text is its choice")
    # As a screen reader's user chooses: the list shown through its action,
    # then the keys in it.
    do_action(combo, "ShowMenu")
    heard(log, "dropdown")
    keys("Down", "Down", "Return")
    wait_for(lambda: "selchange 2" in log.name and "closeup" in log.name,
             "the choice and the list's closing (the dialog heard %r)" % log.name)
    check(True, "the dialog heard the choice of item 2 and the list closing")
    wait_for(lambda: combo.name == "75 + j75 \u03A9", "the list to read its new choice")
    check(True, "the list reads its new choice")
    check(combo.queryText().getText(0, -1) == "75 + j75 \u03A9", "and its text is that choice")


def box_part(dialog, log):
    box = labelled_by(dialog, "Name")
    check(box.getRoleName() == "text", "the box is a text field")
    box.queryEditableText().insertText(0, "7", 1)
    heard(log, "change 7")


def area_part(dialog, log):
    area = find(dialog, "image", "Waves")
    check(area.description == "The test's picture, all blue", "the picture's description")
    check("focusable" in states(area), "the picture is focusable")
    area.queryComponent().grabFocus()
    heard(log, "setfocus")
    wait_for(lambda: "focused" in states(area), "the picture to have the focus")
    check(True, "the picture has the focus")


def main():
    name = sys.argv[1]
    try:
        app = wait_for(lambda: the_app(name), "the program on the accessibility bus")
        dialog = wait_for(lambda: window(app, "dialog", "Controls"),
                          "a dialog named Controls")
        log = find(dialog, "label", "Over the surface")
        slider_part(dialog, log)
        list_part(dialog, log)
        box_part(dialog, log)
        area_part(dialog, log)
        do_action(find(dialog, "push button", "OK"), "Press")
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
