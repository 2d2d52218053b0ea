// The edit box and the mouse: the caret, selecting by dragging and by
// double-click, and the primary selection with its middle-click paste.
#include "platform/qt/edit_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>

namespace platform::qt {

void EditBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!view_.Preedit().isEmpty()) {
        QGuiApplication::inputMethod()->commit();  // a click ends the composing
    }
    const int position = view_.PositionAt(qRound(event->position().x()));
    if (event->button() == Qt::MiddleButton) {
        PastePrimarySelection(position);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;  // the right button's menu comes as an event of its own
    }
    model_.MoveCursor(position, event->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
    Changed();
}

void EditBox::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const int x = qRound(event->position().x());
    std::optional<int> edge;
    if (x < view_.Box().left()) {
        edge = view_.ScrollLeft();
    } else if (x > view_.Box().right()) {
        edge = view_.ScrollRight();
    }
    model_.MoveCursor(edge ? *edge : view_.PositionAt(x), true);
    RestartBlink();
    update();
    announcer_.Announce();
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        ClaimPrimarySelection();  // once the drag is over, not at every move
    }
    event->accept();
}

void EditBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int at = view_.PositionAt(qRound(event->position().x()), true);
    const auto [start, end] = model_.WordAt(at);
    model_.Select(start, end);
    dragging_ = false;
    ClaimPrimarySelection();
    Changed();
}

// Where the desktop has one (X11), selected text is offered to other
// programs at once, and a middle click pastes it.
void EditBox::ClaimPrimarySelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (model_.HasSelection() && clipboard->supportsSelection()) {
        clipboard->setText(model_.SelectedText(), QClipboard::Selection);
    }
}

void EditBox::PastePrimarySelection(int position) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        return;
    }
    // Read before anything moves: the selection may be this box's own.
    const QString text = clipboard->text(QClipboard::Selection);
    model_.MoveCursor(position, false);
    if (!text.isEmpty()) {
        model_.Replace(EditBoxModel::FirstLine(text), EditBoxModel::Edit::Other);
    }
    Changed();
}

}  // namespace platform::qt
