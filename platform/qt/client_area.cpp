#include "platform/qt/client_area.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/qt/drawn_area.h"
#include "platform/qt/mouse_input.h"

namespace platform::qt {
namespace {

// Copies the region's pixels straight into the image the painter draws on,
// when that is a plain 32-bit image at a whole-number multiple of the
// widget's scale, and returns whether it could: the fast path. Each pixel
// becomes a k x k square, as drawImage draws it without smoothing. A tick
// presents dozens of small rectangles, and a drawImage call costs
// microseconds before it moves a pixel, more when it scales. See the class
// comment for what it relies on.
bool CopyStraight(QPainter& painter, const QImage& image, const QRegion& region) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine == nullptr ? nullptr : engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return false;
    }
    auto* target = static_cast<QImage*>(device);
    if (target->format() != QImage::Format_RGB32 &&
        target->format() != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    const double ratio = target->devicePixelRatio();
    const int k = static_cast<int>(ratio);
    const QTransform transform = painter.deviceTransform();
    if (k < 1 || k > kMaxStraightScale || k != ratio || transform.type() > QTransform::TxScale ||
        transform.m11() != k || transform.m22() != k) {
        return false;
    }
    const int dx = static_cast<int>(transform.dx());
    const int dy = static_cast<int>(transform.dy());
    if (dx != transform.dx() || dy != transform.dy()) {
        return false;
    }
    const int targetWidth = target->width();
    const int targetHeight = target->height();
    uchar* const targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    const uchar* const sourceBits = image.constBits();
    const qsizetype sourceStride = image.bytesPerLine();
    for (const QRect& logical : region) {
        const QRect r = logical & image.rect();
        if (r.isEmpty()) {
            continue;
        }
        // The rectangle's squares in the target, cut to the target.
        const int left = std::max(k * r.left() + dx, 0);
        const int right = std::min(k * (r.right() + 1) + dx, targetWidth);  // exclusive
        const int top = std::max(k * r.top() + dy, 0);
        const int bottom = std::min(k * (r.bottom() + 1) + dy, targetHeight);
        if (left >= right || top >= bottom) {
            continue;
        }
        const auto bytes = static_cast<std::size_t>(right - left) * 4;
        for (int y = top; y < bottom; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(targetBits + y * targetStride) + left;
            if (y > top && (y - dy) % k != 0) {  // the row above, once more
                std::memcpy(row, targetBits + (y - 1) * targetStride + left * 4, bytes);
                continue;
            }
            const auto* source =
                reinterpret_cast<const std::uint32_t*>(sourceBits + (y - dy) / k * sourceStride);
            if (k == 1) {
                std::memcpy(row, source + (left - dx), bytes);
                continue;
            }
            for (int x = left; x < right; ++x) {
                *row++ = source[(x - dx) / k];
            }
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
    // The mouse's moves come with no button held too.
    setMouseTracking(true);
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
    // A fractional scale or an unusual target: whole pixels, no smoothing.
    lastPath_ = PaintPath::DrawImage;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& r : event->region()) {
        const QRect area = r.intersected(image.rect());
        painter.drawImage(area, image, area);
    }
}

bool ClientArea::IsOverSurface(QPoint point) const {
    if (!rect().contains(point)) {
        return false;
    }
    const QWidget* child = childAt(point);
    return child == nullptr || qobject_cast<const QLabel*>(child) != nullptr ||
           dynamic_cast<const DrawnArea*>(child) != nullptr;
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    ReportMouse(*this, *event, IsOverSurface(event->position().toPoint()));
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    ReportMouse(*this, *event, IsOverSurface(event->position().toPoint()));
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    ReportMouse(*this, *event, IsOverSurface(event->position().toPoint()));
}

void ClientArea::resizeEvent(QResizeEvent*) {
    if (onResized_) {
        resizing_ = true;
        onResized_(width(), height());
        resizing_ = false;
    }
}

}  // namespace platform::qt
