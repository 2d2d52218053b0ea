#include "platform/qt/drawn_area.h"

#include <QKeyEvent>

#include "platform/qt/mouse_input.h"
#include "platform/qt/virtual_key.h"

namespace platform::qt {

DrawnArea::DrawnArea(platform::ControlPeer& peer, bool tabStop, QWidget* clientArea)
    : QWidget(clientArea), peer_(peer) {
    // Nothing painted here: the client area's pixels show through.
    setAutoFillBackground(false);
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    setMouseTracking(true);
}

void DrawnArea::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && peer_.DrawnAreaKey(VirtualKeyOf(event->key()), true, event->isAutoRepeat())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DrawnArea::keyReleaseEvent(QKeyEvent* event) {
    // A key held down repeats its press, not its release.
    if (!event->isAutoRepeat() &&
        platform::ControlPeer::IsDrawnAreaKey(VirtualKeyOf(event->key()))) {
        peer_.DrawnAreaKey(VirtualKeyOf(event->key()), false);
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void DrawnArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    peer_.FocusChanged(true);
}

void DrawnArea::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    peer_.FocusChanged(false);
}

void DrawnArea::mousePressEvent(QMouseEvent* event) {
    ReportMouse(*this, *event, rect().contains(event->position().toPoint()));
}

void DrawnArea::mouseMoveEvent(QMouseEvent* event) {
    ReportMouse(*this, *event, rect().contains(event->position().toPoint()));
}

void DrawnArea::mouseReleaseEvent(QMouseEvent* event) {
    ReportMouse(*this, *event, rect().contains(event->position().toPoint()));
}

}  // namespace platform::qt
