#include "platform/qt/dialog_keyboard.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include "platform/core/dialog_keyboard.h"
#include "platform/core/message_pump.h"
#include "platform/qt/dialog_peer.h"

namespace platform::qt {

bool DialogKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys for the menu bar (menu navigation) and for pop-up menus are theirs.
    if (widget == nullptr || qobject_cast<QMenuBar*>(widget) != nullptr) {
        return false;
    }
    DialogPeer* dialog = DialogPeer::FromWidget(widget->window());
    if (dialog == nullptr || !dialog->IsEnabled()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
        case Qt::Key_Tab:
            if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
                return false;
            }
            dialog->MoveFocus((modifiers & Qt::ShiftModifier) == 0);
            return true;
        case Qt::Key_Backtab:
            dialog->MoveFocus(false);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (modifiers & Qt::AltModifier) {
                return false;
            }
            PressEnter(*dialog);
            return true;
        case Qt::Key_Escape:
            if (modifiers != Qt::NoModifier) {
                return false;
            }
            SendCommand(*dialog, IDCANCEL);
            return true;
        case Qt::Key_F4:
            if (modifiers != Qt::AltModifier) {
                return false;
            }
            SendMessageTo(dialog, WM_CLOSE, 0, 0);
            return true;
        case Qt::Key_F1:
            // Help only for a plain F1; with Shift, Ctrl or Alt nothing happens.
            if (modifiers == Qt::NoModifier) {
                SendMessageTo(dialog, WM_HELP, 0, 0);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace platform::qt
