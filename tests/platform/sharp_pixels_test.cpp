// Pictures on a high-density screen (this program runs at QT_SCALE_FACTOR=2):
// a picture control's bitmap and an icon drawn at twice their size make each
// of their pixels a 2 x 2 square of its own colour, whatever the painter's
// smoothing says.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "platform/qt/picture_label.h"
#include "platform/qt/plain_icon_engine.h"

namespace {

// Columns and rows of colours that differ from each neighbour, so that any
// blending between pixels changes some of them.
QImage Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb((x * 97) % 256, (y * 61) % 256, ((x + y) % 2) * 255));
        }
    }
    return image;
}

// The first pixel of `picture`, found at `at` (device pixels) in `screen`,
// that is not the square of `source`'s pixel it should be.
std::string FirstBlur(const QImage& screen, const QImage& source, QPoint at) {
    for (int y = 0; y < source.height() * 2; ++y) {
        for (int x = 0; x < source.width() * 2; ++x) {
            const QRgb want = source.pixel(x / 2, y / 2);
            const QRgb got = screen.pixel(at.x() + x, at.y() + y);
            if (qRed(want) != qRed(got) || qGreen(want) != qGreen(got) ||
                qBlue(want) != qBlue(got)) {
                return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "";
}

// A screen at scale 2: an image of twice the size in device pixels.
QImage Screen(int width, int height) {
    QImage screen(width * 2, height * 2, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::white);
    return screen;
}

TEST(SharpPixelsTest, PictureControlDoublesEachPixel) {
    const QImage source = Pattern(24, 10);
    platform::qt::PictureLabel label;
    label.setPixmap(QPixmap::fromImage(source));
    label.setMargin(0);
    label.resize(source.size());
    label.show();
    ASSERT_EQ(label.devicePixelRatio(), 2);
    // What the window shows: the widget painted at the screen's scale.
    const QImage screen = label.grab().toImage();
    ASSERT_EQ(screen.size(), source.size() * 2);
    EXPECT_EQ(FirstBlur(screen, source, {0, 0}), "");
}

TEST(SharpPixelsTest, IconDoublesEachPixelEvenWhenThePainterSmooths) {
    const QImage source = Pattern(32, 32);
    const QIcon icon(new platform::qt::PlainIconEngine({QPixmap::fromImage(source)}));
    QImage screen = Screen(40, 40);
    QPainter painter(&screen);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    icon.paint(&painter, QRect(4, 4, 32, 32));
    painter.end();
    EXPECT_EQ(FirstBlur(screen, source, {8, 8}), "");
}

}  // namespace
