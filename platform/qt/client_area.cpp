#include "platform/qt/client_area.h"

#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::qt {
namespace {

// Copies the region's pixels straight into the image the painter draws on,
// when that is a plain 32-bit image at the widget's own scale, and returns
// whether it could: the fast path. A tick presents dozens of small
// rectangles, and a drawImage call costs microseconds before it moves a
// pixel. See the class comment for what it relies on.
bool CopyStraight(QPainter& painter, const QImage& image, const QRegion& region) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine == nullptr ? nullptr : engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return false;
    }
    auto* target = static_cast<QImage*>(device);
    const QTransform transform = painter.deviceTransform();
    if (target->devicePixelRatio() != 1.0 || transform.type() > QTransform::TxTranslate ||
        (target->format() != QImage::Format_RGB32 &&
         target->format() != QImage::Format_ARGB32_Premultiplied)) {
        return false;
    }
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    if (offset.x() != transform.dx() || offset.y() != transform.dy()) {
        return false;
    }
    // Where both images have pixels, in the widget's coordinates.
    const QRect reach = image.rect() & target->rect().translated(-offset);
    uchar* const targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    const uchar* const sourceBits = image.constBits();
    const qsizetype sourceStride = image.bytesPerLine();
    for (const QRect& r : region) {
        const int left = std::max(r.left(), reach.left());
        const int right = std::min(r.right(), reach.right());  // inclusive
        if (left > right) {
            continue;
        }
        const auto bytes = static_cast<std::size_t>(right - left + 1) * 4;
        const int bottom = std::min(r.bottom(), reach.bottom());
        for (int y = std::max(r.top(), reach.top()); y <= bottom; ++y) {
            std::memcpy(targetBits + (y + offset.y()) * targetStride + (left + offset.x()) * 4,
                        sourceBits + y * sourceStride + left * 4, bytes);
        }
    }
    return true;
}

}  // namespace

ClientArea::ClientArea(ClientSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    // Every pixel comes from the surface; Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    surface_.SetPresenter([this](const std::vector<RECT>& areas) {
        // The rectangles are already in the banded order QRegion keeps.
        rects_.resize(areas.size());
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const RECT& r = areas[i];
            rects_[i].setCoords(r.left, r.top, r.right - 1, r.bottom - 1);
        }
        QRegion region;
        region.setRects(rects_.data(), static_cast<int>(rects_.size()));
        // What the program draws shows at once, as on a classic desktop;
        // painting now also spares Qt a posted update request and a pass of
        // its event loop per tick. A resize paints later, with the rest of
        // the window.
        if (resizing_ || !isVisible()) {
            update(region);
        } else {
            repaint(region);
        }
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
    if (!drawImageOnly_ && CopyStraight(painter, image, event->region())) {
        lastPath_ = PaintPath::Straight;
        return;
    }
    // Scaled (a high-density screen) or an unusual target: whole pixels, no
    // smoothing.
    lastPath_ = PaintPath::DrawImage;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& r : event->region()) {
        const QRect area = r.intersected(image.rect());
        painter.drawImage(area, image, area);
    }
}

void ClientArea::resizeEvent(QResizeEvent*) {
    if (onResized_) {
        resizing_ = true;
        onResized_(width(), height());
        resizing_ = false;
    }
}

}  // namespace platform::qt
