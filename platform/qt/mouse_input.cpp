#include "platform/qt/mouse_input.h"

#include <QMouseEvent>
#include <cmath>

#include "platform/framework/win_messages.h"
#include "platform/qt/client_area.h"
#include "platform/qt/dialog_peer.h"
#include "platform/qt/virtual_key.h"

namespace platform::qt {

void ReportMouse(const QWidget& widget, const QMouseEvent& event, bool over) {
    UINT message = WM_MOUSEMOVE;
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
        message = WM_LBUTTONDOWN;
    } else if (event.type() == QEvent::MouseButtonRelease) {
        message = WM_LBUTTONUP;
    }
    if (message != WM_MOUSEMOVE && event.button() != Qt::LeftButton) {
        return;  // only the left button's
    }
    DialogPeer* dialog = DialogPeer::FromWidget(widget.window());
    if (dialog == nullptr) {
        return;
    }
    // Client pixels are Qt's logical pixels; a point inside one is that pixel.
    const QPointF local = event.position();
    const QPoint at(static_cast<int>(std::floor(local.x())),
                    static_cast<int>(std::floor(local.y())));
    const QPoint client = widget.mapTo(dialog->Client(), at);
    dialog->MouseInput(message, POINT{client.x(), client.y()},
                       MouseKeys(event.buttons(), event.modifiers()), over);
}

}  // namespace platform::qt
