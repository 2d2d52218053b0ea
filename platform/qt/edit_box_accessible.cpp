/*
 * Presents an edit box to Qt's accessibility layer as an editable text field. Queries are answered
 * from the box and its model at the moment they are made, so no copy kept here can go stale.
 * Changes go through the box, not straight to its model: edits by way of ReplaceAsTyped, caret and
 * selection by way of Select. Points and rectangles are in screen coordinates outside and in the
 * box's own inside.
 */
#include "platform/qt/edit_box_accessible.h"

#include "platform/qt/edit_box.h"

namespace platform::qt {

EditBoxAccessible::EditBoxAccessible(EditBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

EditBox* EditBoxAccessible::Box() const {
    // The constructor takes nothing but an EditBox, so the widget held by the base class is one.
    return static_cast<EditBox*>(widget());
}

void* EditBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
        case QAccessible::TextInterface:
            // Each interface is a separate base with its own address within the object, so the
            // cast must come before the conversion to void*; a plain `this` would point at the
            // wrong base.
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
    }
}

QAccessible::State EditBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

QString EditBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return Box()->text();
    }
    return QAccessibleWidget::text(kind);
}

void EditBoxAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind == QAccessible::Value) {
        replaceText(0, characterCount(), text);
        return;
    }
    QAccessibleWidget::setText(kind, text);
}

// The box has one selection at most.
void EditBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const EditBoxModel& model = Box()->Model();
    // For a bare caret, or an index other than 0, both outputs are still written, as 0 and 0.
    const bool any = selectionIndex == 0 && model.HasSelection();
    *startOffset = any ? model.SelectionStart() : 0;
    *endOffset = any ? model.SelectionEnd() : 0;
}

int EditBoxAccessible::selectionCount() const {
    return Box()->Model().HasSelection() ? 1 : 0;
}

void EditBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        // The selection collapses onto the caret, at whichever end that is; the text stays.
        const int cursor = Box()->Model().Cursor();
        Box()->Select(cursor, cursor);
    }
}

void EditBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        Box()->Select(startOffset, endOffset);
    }
}

int EditBoxAccessible::cursorPosition() const {
    return Box()->Model().Cursor();
}

void EditBoxAccessible::setCursorPosition(int position) {
    Box()->Select(position, position);
}

QString EditBoxAccessible::text(int startOffset, int endOffset) const {
    const EditBoxModel& model = Box()->Model();
    // The end is clamped to the start as well, so the length is never negative. In a text of 5,
    // offsets 3 and 9 give two characters; 4 and 2 give none.
    const int start = std::clamp(startOffset, 0, model.Length());
    const int end = std::clamp(endOffset, start, model.Length());
    return model.Text().mid(start, end - start);
}

int EditBoxAccessible::characterCount() const {
    return Box()->Model().Length();
}

QRect EditBoxAccessible::characterRect(int offset) const {
    const QRect rect = Box()->CharacterRect(offset);
    // An empty rectangle is returned as a null one, since mapping it would give it a place on the
    // screen.
    return rect.isEmpty() ? QRect() : QRect(Box()->mapToGlobal(rect.topLeft()), rect.size());
}

int EditBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Box()->mapFromGlobal(point);
    // A point outside the box gets -1 and not the nearest position.
    return Box()->rect().contains(local) ? Box()->PositionAt(local) : -1;
}

// The box scrolls to its caret; moving the caret there is all it takes.
void EditBoxAccessible::scrollToSubstring(int startIndex, int) {
    setCursorPosition(startIndex);
}

// One font and one colour for all of the text: no attributes.
QString EditBoxAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void EditBoxAccessible::deleteText(int startOffset, int endOffset) {
    Box()->ReplaceAsTyped(startOffset, endOffset, {});
}

void EditBoxAccessible::insertText(int offset, const QString& text) {
    Box()->ReplaceAsTyped(offset, offset, text);
}

void EditBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    Box()->ReplaceAsTyped(startOffset, endOffset, text);
}

}  // namespace platform::qt
