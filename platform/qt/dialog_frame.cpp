#include "platform/qt/dialog_frame.h"

#include <QCloseEvent>

#include "platform/core/message_pump.h"
#include "platform/qt/dialog_peer.h"

namespace platform::qt {

DialogFrame::DialogFrame(DialogPeer& dialog, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), dialog_(dialog) {}

void DialogFrame::closeEvent(QCloseEvent* event) {
    // The dialog decides whether and when it ends; a window that takes no
    // input (its modal box is open) ignores the request.
    event->ignore();
    if (isEnabled()) {
        SendMessageTo(&dialog_, WM_CLOSE, 0, 0);
    }
}

void DialogFrame::resizeEvent(QResizeEvent*) {
    dialog_.LayOut();
}

}  // namespace platform::qt
