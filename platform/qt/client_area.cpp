#include "platform/qt/client_area.h"

#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QTransform>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform::qt {
namespace {

// Copies the region's pixels straight into the image the painter draws on,
// when that is a plain 32-bit image at the widget's own scale, and returns
// whether it could. A tick presents dozens of small rectangles, and a
// drawImage call costs microseconds before it moves a pixel.
bool CopyStraight(QPainter& painter, const QImage& image, const QRegion& region) {
    QPaintEngine* engine = painter.paintEngine();
    auto* target = engine == nullptr ? nullptr : dynamic_cast<QImage*>(engine->paintDevice());
    const QTransform transform = painter.deviceTransform();
    if (target == nullptr || target->devicePixelRatio() != 1.0 ||
        transform.type() > QTransform::TxTranslate ||
        (target->format() != QImage::Format_RGB32 &&
         target->format() != QImage::Format_ARGB32_Premultiplied)) {
        return false;
    }
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    if (offset.x() != transform.dx() || offset.y() != transform.dy()) {
        return false;
    }
    // What Qt asks to be painted, in the target's pixels: the region less the
    // opaque child controls, which are not painted again.
    QRegion area = region.intersected(image.rect()).translated(offset);
    const QRegion allowed = engine->systemClip();
    if (!allowed.isEmpty()) {
        area &= allowed;
    }
    area &= target->rect();
    uchar* const targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    for (const QRect& r : area) {
        const auto bytes = static_cast<std::size_t>(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            std::memcpy(targetBits + y * targetStride + r.left() * 4,
                        image.constScanLine(y - offset.y()) + (r.left() - offset.x()) * 4, bytes);
        }
    }
    return true;
}

// For measuring start-up: with TARVELO_REPORT_FIRST_FRAME set, the moment the
// process's first client area paint has been handed to the window system is
// written to stderr, in seconds since the epoch.
void ReportFirstFrame() {
    // Read once: this runs on every paint, a tick's included.
    static bool pending = qEnvironmentVariableIsSet("TARVELO_REPORT_FIRST_FRAME");
    if (!pending) {
        return;
    }
    pending = false;
    // Queued: Qt sends the painted pixels to the window once paint events end.
    QTimer::singleShot(0, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
        std::fprintf(stderr, "first frame: %lld.%06lld\n", static_cast<long long>(us / 1000000),
                     static_cast<long long>(us % 1000000));
    });
}

}  // namespace

ClientArea::ClientArea(ClientSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    // Every pixel comes from the surface; Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    surface_.SetPresenter([this](const std::vector<RECT>& areas) {
        // The rectangles are already in the banded order QRegion keeps.
        std::vector<QRect> rects;
        rects.reserve(areas.size());
        for (const RECT& r : areas) {
            rects.emplace_back(r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
        QRegion region;
        region.setRects(rects.data(), static_cast<int>(rects.size()));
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
    ReportFirstFrame();
    QPainter painter(this);
    if (CopyStraight(painter, image, event->region())) {
        return;
    }
    // Scaled (a high-density screen) or an unusual target: whole pixels, no
    // smoothing.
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
