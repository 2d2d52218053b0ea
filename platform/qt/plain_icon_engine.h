// An icon of a few fixed-size pixmaps, handed out as they are and drawn
// without smoothing. Qt's own pixmap icons file every pixmap they give away
// in the global pixmap cache, whose clean-up timer then wakes an idle program
// half a minute later.
#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>

namespace platform::qt {

class PlainIconEngine : public QIconEngine {
public:
    explicit PlainIconEngine(QList<QPixmap> pixmaps) : pixmaps_(std::move(pixmaps)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new PlainIconEngine(pixmaps_); }
    QString key() const override { return QStringLiteral("tarvelo-plain"); }

private:
    // The smallest pixmap at least `size` in both directions, else the largest.
    const QPixmap* Best(const QSize& size) const;

    QList<QPixmap> pixmaps_;
};

}  // namespace platform::qt
