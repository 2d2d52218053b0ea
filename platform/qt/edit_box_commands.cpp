/*
 * Turns a key press or a choice from the context menu into an EditCommand, without carrying it
 * out. Keys are sorted by their modifiers first, then by key code, and what is left counts as
 * typing if it has printable text. The menu is built afresh for each call from the state of the
 * model and the clipboard, and blocks until it closes.
 */
#include "platform/qt/edit_box_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

#include "platform/qt/edit_box_model.h"

namespace platform::qt {

EditCommand CommandForKey(const QKeyEvent& key) {
    // The keypad flag is dropped so that it cannot upset the exact comparison with Alt below.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        // Alt+Backspace is the classic control's other undo key.
        const bool altBackspace = modifiers == Qt::AltModifier && key.key() == Qt::Key_Backspace;
        // The match is exact, so Alt+Shift+Backspace gives None like the other Alt and Meta keys.
        return altBackspace ? EditCommand::Undo : EditCommand::None;
    }
    // Shift makes no difference to the command for the arrows, Home and End; Shift+Left is Left
    // here.
    switch (key.key()) {
        case Qt::Key_Left:
            return ctrl ? EditCommand::WordLeft : EditCommand::Left;
        case Qt::Key_Right:
            return ctrl ? EditCommand::WordRight : EditCommand::Right;
        case Qt::Key_Home:
            return EditCommand::Home;
        case Qt::Key_End:
            return EditCommand::End;
        case Qt::Key_Backspace:
            return ctrl ? EditCommand::None : EditCommand::Backspace;
        case Qt::Key_Delete:
            return ctrl ? EditCommand::None : shift ? EditCommand::Cut : EditCommand::Delete;
        case Qt::Key_Insert:
            // Ctrl+Insert copies and Shift+Insert pastes; with both or neither held the key does
            // nothing.
            return ctrl && !shift   ? EditCommand::Copy
                   : shift && !ctrl ? EditCommand::Paste
                                    : EditCommand::None;
        default:
            break;
    }
    if (ctrl) {
        if (shift) {
            return EditCommand::None;
        }
        switch (key.key()) {
            case Qt::Key_A:
                return EditCommand::SelectAll;
            case Qt::Key_C:
                return EditCommand::Copy;
            case Qt::Key_X:
                return EditCommand::Cut;
            case Qt::Key_V:
                return EditCommand::Paste;
            case Qt::Key_Z:
                return EditCommand::Undo;
            default:
                return EditCommand::None;  // whatever control character it carries
        }
    }
    // Tab, Enter and Escape carry only control characters and function keys carry no text, so they
    // all end as None.
    return PrintableText(key.text()).isEmpty() ? EditCommand::None : EditCommand::Type;
}

EditCommand CommandFromMenu(const EditBoxModel& model, QWidget* parent, const QPoint& globalPos) {
    const bool selected = model.HasSelection();
    // Read before the menu opens: the items keep the state of this moment. The pointer can be
    // null, which the Paste item checks.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    struct Item {
        const char* label;  // nullptr: a separator
        EditCommand command;
        bool enabled;
    };
    const Item items[] = {
        {"&Undo", EditCommand::Undo, model.CanUndo()},
        {nullptr, EditCommand::None, false},
        {"Cu&t", EditCommand::Cut, selected},
        {"&Copy", EditCommand::Copy, selected},
        {"&Paste", EditCommand::Paste, clipboard != nullptr && clipboard->hasText()},
        {"&Delete", EditCommand::Delete, selected},
        {nullptr, EditCommand::None, false},
        {"Select &All", EditCommand::SelectAll, !model.IsAllSelected()},
    };
    // On the heap: if the box goes away while the menu is open, the menu goes with it.
    const QPointer<QMenu> menu = new QMenu(parent);
    for (const Item& item : items) {
        if (item.label == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromLatin1(item.label));
        // The command travels with the action as an int and is cast back once the menu closes.
        action->setData(static_cast<int>(item.command));
        action->setEnabled(item.enabled);
    }
    const QAction* chosen = menu->exec(globalPos);
    // The actions belong to the menu, so if it is gone `chosen` must not be touched. This test has
    // to come before the data is read.
    if (menu == nullptr) {
        return EditCommand::None;
    }
    const EditCommand command =
        chosen == nullptr ? EditCommand::None : static_cast<EditCommand>(chosen->data().toInt());
    // Deleted only after the command has been read from its action. Otherwise each menu would stay
    // with its parent until that goes.
    delete menu;
    return command;
}

QString PrintableText(const QString& text) {
    QString kept;
    for (QChar c : text) {
        // Only control characters go: "a\tb" becomes "ab". Surrogates are of another category, so
        // pairs pass through whole.
        if (c.category() != QChar::Other_Control) {
            kept += c;
        }
    }
    return kept;
}

}  // namespace platform::qt
