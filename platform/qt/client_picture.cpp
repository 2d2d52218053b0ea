#include "platform/qt/client_picture.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "platform/qt/client_area.h"
#include "platform/qt/dialog_peer.h"

namespace platform::qt {

void RenderClientArea(const DialogPeer& dialog, Surface& into) {
    QWidget* client = dialog.Client();
    const SIZE size = dialog.ClientSize();
    if (into.Width() != size.cx || into.Height() != size.cy) {
        into = Surface(size.cx, size.cy, 0);
    }
    if (size.cx == 0 || size.cy == 0) {
        return;
    }
    // Drawn straight into the caller's pixels, as the window's own backing
    // store draws: the client area first, then each control over it.
    QImage image(reinterpret_cast<uchar*>(into.Row(0)), size.cx, size.cy, size.cx * 4,
                 QImage::Format_RGB32);
    client->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
}

}  // namespace platform::qt
