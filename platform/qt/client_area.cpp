#include "platform/qt/client_area.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace platform::qt {

ClientArea::ClientArea(ClientSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    // Every pixel comes from the surface; Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    surface_.SetPresenter([this](const RECT& r) {
        update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    });
}

void ClientArea::paintEvent(QPaintEvent* event) {
    const Surface& pixels = surface_.Pixels();
    if (pixels.Width() == 0 || pixels.Height() == 0) {
        return;
    }
    // A view of the surface's own pixels, not a copy.
    const QImage image(reinterpret_cast<const uchar*>(pixels.Data()), pixels.Width(),
                       pixels.Height(), pixels.Width() * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect().intersected(image.rect());
    painter.drawImage(area, image, area);
}

void ClientArea::resizeEvent(QResizeEvent*) {
    if (onResized_) {
        onResized_(width(), height());
    }
}

}  // namespace platform::qt
