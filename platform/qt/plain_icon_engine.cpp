#include "platform/qt/plain_icon_engine.h"

#include <QPainter>

namespace platform::qt {

const QPixmap* PlainIconEngine::Best(const QSize& size) const {
    const QPixmap* best = nullptr;
    for (const QPixmap& each : pixmaps_) {
        const bool covers = each.width() >= size.width() && each.height() >= size.height();
        const bool bestCovers =
            best != nullptr && best->width() >= size.width() && best->height() >= size.height();
        if (best == nullptr || (covers && (!bestCovers || each.width() < best->width())) ||
            (!covers && !bestCovers && each.width() > best->width())) {
            best = &each;
        }
    }
    return best;
}

QPixmap PlainIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    const QPixmap* best = Best(size);
    if (best == nullptr) {
        return {};
    }
    if (best->width() <= size.width() && best->height() <= size.height()) {
        return *best;
    }
    return best->scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void PlainIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                            QIcon::State state) {
    const QPixmap image = pixmap(rect.size(), mode, state);
    const QSize shown = image.size();
    // On a high-density screen each icon pixel becomes a sharp square.
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(rect.x() + (rect.width() - shown.width()) / 2,
                        rect.y() + (rect.height() - shown.height()) / 2, image);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

QSize PlainIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return pixmap(size, mode, state).size();
}

QList<QSize> PlainIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const QPixmap& each : pixmaps_) {
        sizes.append(each.size());
    }
    return sizes;
}

}  // namespace platform::qt
