// What the user can ask of an edit box, by key or from its context menu.
// Alt keys belong to menus, and Tab, Enter, Escape and the function keys to
// the dialog: for those the box has no command.
#pragma once

#include <QString>

class QKeyEvent;
class QPoint;
class QWidget;

namespace platform::qt {

class EditBoxModel;

enum class EditCommand {
    None,
    Left,
    Right,
    WordLeft,
    WordRight,
    Home,
    End,
    Backspace,
    Delete,  // the selection, or else the character after the caret
    SelectAll,
    Copy,
    Cut,
    Paste,
    Undo,
    Type,  // inserts PrintableText(key.text())
};

EditCommand CommandForKey(const QKeyEvent& key);

// Shows the box's context menu at `globalPos`, with its items enabled as the
// text, selection and clipboard allow, and returns what was chosen.
EditCommand CommandFromMenu(const EditBoxModel& model, QWidget* parent, const QPoint& globalPos);

// Typed text without its control characters (Ctrl+letter keys carry them).
QString PrintableText(const QString& text);

}  // namespace platform::qt
