// The client area's fast path, which copies the surface's pixels straight
// into the backing store's image, against the documented QPainter::drawImage:
// two windows alike, one painting each way, must end with the same pixels on
// the screen (the backing store), and the fast path must be taken where it is
// meant to be. A Qt release that changes what the fast path relies on fails
// here instead of drawing wrong or slowly. Run at scale 1, 2 and 1.5.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/client_surface.h"
#include "platform/core/damage_tiles.h"
#include "platform/qt/client_area.h"

namespace platform::qt {
namespace {

using PaintPath = ClientArea::PaintPath;

constexpr int kWidth = 240;
constexpr int kHeight = 160;
constexpr int kTop = 22;  // the client area sits below a strip, as under a menu bar
constexpr QRect kOpaqueControl(30, 40, 50, 20);
constexpr QRect kLabel(120, 100, 70, 20);

// A pattern that differs from pixel to pixel and from one seed to another.
void Fill(ClientSurface& surface, unsigned seed) {
    std::mt19937 random(seed);
    Surface& pixels = surface.Pixels();
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            pixels.Set(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
        }
    }
}

// A frame with a client area below a strip, and over the client area an
// opaque control and a label that lets the client area show through.
class TestWindow {
public:
    explicit TestWindow(bool drawImageOnly) : surface_(RGB(192, 192, 192)) {
        surface_.Resize(kWidth, kHeight);
        frame_.resize(kWidth, kHeight + kTop);
        area_ = new ClientArea(surface_, &frame_);
        area_->setGeometry(0, kTop, kWidth, kHeight);
        area_->UseDrawImageOnly(drawImageOnly);
        auto* control = new QWidget(area_);
        control->setAutoFillBackground(true);
        QPalette palette = control->palette();
        palette.setColor(QPalette::Window, Qt::darkGreen);
        control->setPalette(palette);
        control->setGeometry(kOpaqueControl);
        auto* label = new QLabel(QStringLiteral("Label"), area_);
        label->setGeometry(kLabel);
        frame_.show();
        QCoreApplication::processEvents();
    }

    ClientSurface& Surface() { return surface_; }
    ClientArea& Area() { return *area_; }
    // What the window shows, in device pixels.
    QImage Screen() const {
        return frame_.screen()
            ->grabWindow(frame_.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    double Scale() const { return frame_.devicePixelRatio(); }

private:
    ClientSurface surface_;
    QWidget frame_;
    ClientArea* area_;
};

std::vector<RECT> Whole() {
    return {RECT{0, 0, kWidth, kHeight}};
}

// The 8 x 8 tiles of a tick-like scatter of changed pixels, some of them
// under the controls and at the edges.
std::vector<RECT> Tiles() {
    DamageTiles tiles(kWidth, kHeight);
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        tiles.Mark(static_cast<int>(random() % kWidth), static_cast<int>(random() % kHeight));
    }
    tiles.Mark(kWidth - 1, kHeight - 1);
    tiles.MarkSpan(0, kWidth, 45);
    return tiles.Rects();
}

struct Case {
    const char* what;
    std::function<void(ClientSurface&)> change;  // before the second presentation
    std::vector<RECT> presented;
};

std::vector<Case> Cases() {
    return {
        {"the whole area", [](ClientSurface& s) { Fill(s, 2); }, Whole()},
        {"tiles", [](ClientSurface& s) { Fill(s, 2); }, Tiles()},
        // The area goes on beyond the surface: nothing is drawn there.
        {"a surface smaller than the area",
         [](ClientSurface& s) {
             s.Resize(kWidth - 37, kHeight - 25);
             Fill(s, 3);
         },
         Whole()},
    };
}

// Presents one pattern everywhere, then changes the surface and presents
// `presented`; returns the screen.
QImage Paint(TestWindow& window, const Case& c) {
    Fill(window.Surface(), 1);
    window.Surface().Present(Whole());
    c.change(window.Surface());
    window.Surface().Present(c.presented);
    QCoreApplication::processEvents();
    return window.Screen();
}

TEST(ClientAreaFastPath, PaintsWhatDrawImagePaints) {
    for (const Case& c : Cases()) {
        TestWindow fast(false);
        TestWindow documented(true);
        const QImage fastScreen = Paint(fast, c);
        const QImage documentedScreen = Paint(documented, c);
        // Straight where the backing store's image is at a whole-number
        // scale: each pixel a square.
        const bool whole = fast.Scale() == static_cast<int>(fast.Scale());
        EXPECT_EQ(fast.Area().LastPaintPath(), whole ? PaintPath::Straight : PaintPath::DrawImage)
            << c.what;
        EXPECT_EQ(documented.Area().LastPaintPath(), PaintPath::DrawImage) << c.what;
        ASSERT_FALSE(fastScreen.isNull()) << c.what;
        EXPECT_EQ(fastScreen, documentedScreen) << c.what;
    }
}

// The same pixels seen from the screen alone, at scale 1: the presented
// parts show the new pattern, the rest the old one, and the controls stay.
TEST(ClientAreaFastPath, ShowsThePresentedPixelsAndKeepsTheControls) {
    TestWindow window(false);
    if (window.Scale() != 1.0) {
        GTEST_SKIP() << "checked pixel by pixel at scale 1 only";
    }
    const Case tiles = Cases()[1];
    const QImage screen = Paint(window, tiles);
    ClientSurface before(RGB(0, 0, 0));
    before.Resize(kWidth, kHeight);
    Fill(before, 1);
    QRegion presented;
    for (const RECT& r : tiles.presented) {
        presented += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    int checked = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QPoint at(x, y);
            if (kOpaqueControl.contains(at) || kLabel.contains(at)) {
                continue;
            }
            const Pixel expected = presented.contains(at) ? window.Surface().Pixels().At(x, y)
                                                          : before.Pixels().At(x, y);
            ASSERT_EQ(screen.pixel(x, y + kTop), expected) << x << "," << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, kWidth * kHeight / 2);
    EXPECT_EQ(QColor(screen.pixel(kOpaqueControl.center() + QPoint(0, kTop))),
              QColor(Qt::darkGreen));
}

// Rendered into an image of its own at an offset, as a screenshot of the
// widget would be: the painter's device is that image, moved.
TEST(ClientAreaFastPath, RendersIntoAnImageAsDrawImageDoes) {
    QImage targets[2];
    for (bool drawImageOnly : {false, true}) {
        TestWindow window(drawImageOnly);
        Fill(window.Surface(), 4);
        QImage& target = targets[drawImageOnly ? 1 : 0];
        target = QImage(kWidth + 20, kHeight + 20, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::yellow);
        window.Area().render(&target, QPoint(7, 5));
        EXPECT_EQ(window.Area().LastPaintPath(),
                  drawImageOnly ? PaintPath::DrawImage : PaintPath::Straight);
    }
    EXPECT_EQ(targets[0], targets[1]);
}

}  // namespace
}  // namespace platform::qt
