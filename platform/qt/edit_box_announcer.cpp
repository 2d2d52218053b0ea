/*
 * Collects text changes as they are about to happen and reports them to assistive technology once
 * they are done. TextChanging only queues; Announce then sends the queue in order, followed by the
 * caret and the selection. The last caret and selection seen are kept, so that a call with nothing
 * new sends nothing.
 */
#include "platform/qt/edit_box_announcer.h"

#include <QAccessible>
#include <QWidget>

#include "platform/qt/edit_box_model.h"

namespace platform::qt {

EditBoxAnnouncer::EditBoxAnnouncer(QWidget& box, const EditBoxModel& model)
    : box_(box), model_(model) {}

void EditBoxAnnouncer::TextChanging(int position, QStringView removed, QStringView inserted) {
    if (!QAccessible::isActive() || removed == inserted) {
        return;
    }
    // The views need not outlive this call, so the queue holds copies.
    changes_.push_back({position, removed.toString(), inserted.toString()});
}

void EditBoxAnnouncer::Announce() {
    if (!QAccessible::isActive()) {
        changes_.clear();
        return;
    }
    // Every event carries the caret as it is now, after the whole batch, not as it was after each
    // change.
    const int cursor = model_.Cursor();
    for (const Change& change : changes_) {
        if (change.removed.isEmpty()) {
            QAccessibleTextInsertEvent event(&box_, change.position, change.inserted);
            event.setCursorPosition(cursor);
            QAccessible::updateAccessibility(&event);
        } else if (change.inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(&box_, change.position, change.removed);
            event.setCursorPosition(cursor);
            QAccessible::updateAccessibility(&event);
        } else {
            // Both strings are filled here. Two empty ones are equal, so TextChanging has already
            // dropped them.
            QAccessibleTextUpdateEvent event(&box_, change.position, change.removed,
                                             change.inserted);
            event.setCursorPosition(cursor);
            QAccessible::updateAccessibility(&event);
        }
    }
    const bool textChanged = !changes_.empty();
    changes_.clear();
    // A text change is followed by a caret event even at the same index: deleting forward at 3
    // leaves the caret at 3.
    if (textChanged || cursor != cursor_) {
        cursor_ = cursor;
        QAccessibleTextCursorEvent event(&box_, cursor);
        QAccessible::updateAccessibility(&event);
    }
    const int start = model_.SelectionStart();
    const int end = model_.SelectionEnd();
    // An empty selection that only moved with the caret is no news.
    const bool hadSelection = selectionStart_ != selectionEnd_;
    // A caret going from 4 to 5 sends nothing here, but a selection from 2 to 5 that collapses to
    // 5 does, so that its end is heard.
    if ((start != selectionStart_ || end != selectionEnd_) && (hadSelection || start != end)) {
        QAccessibleTextSelectionEvent event(&box_, start, end);
        event.setCursorPosition(cursor);
        QAccessible::updateAccessibility(&event);
    }
    selectionStart_ = start;
    selectionEnd_ = end;
}

}  // namespace platform::qt
