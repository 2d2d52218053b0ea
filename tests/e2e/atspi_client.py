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

import sys

import pyatspi
from atspi_support import (Failure, Listener, check, choose, do_action, find, find_all,
                           heard_announcement, keys, labelled_button, labelled_by, pump,
                           states, the_app, wait_for, window)

APP = "tarvelo"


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
        app = wait_for(lambda: the_app(APP), "the program on the accessibility bus")
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    # Only once the program is there: Qt asks the registry which events are
    # listened to when it joins the bus, and hears of new listeners after.
    listener = Listener(APP)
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
