// The drawing primitives on a client surface: exact pixels, clipping, and
// safety far outside the surface.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <tuple>
#include <vector>

#include "image_files.h"
#include "platform/core/damage_tiles.h"
#include "platform/core/device_context.h"
#include "platform/core/icon.h"

namespace platform {
namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

using Pixels = std::set<std::tuple<int, int, COLORREF>>;

// A 40 x 30 client surface in the dialog face colour.
class Drawing : public ::testing::Test {
protected:
    Drawing() : surface_(kFace) { surface_.Resize(40, 30); }

    DeviceContext Context(const RECT& clip = RECT{0, 0, 40, 30}) {
        return DeviceContext(&surface_, Region(clip));
    }

    // Every pixel that is no longer the face colour.
    Pixels Changed() const {
        Pixels changed;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const COLORREF c = ToColorRef(surface_.Pixels().At(x, y));
                if (c != kFace) {
                    changed.emplace(x, y, c);
                }
            }
        }
        return changed;
    }

    ClientSurface surface_;
};

Pixels Outline(int left, int top, int right, int bottom, COLORREF c) {
    Pixels p;
    for (int x = left; x < right; ++x) {
        p.emplace(x, top, c);
        p.emplace(x, bottom - 1, c);
    }
    for (int y = top; y < bottom; ++y) {
        p.emplace(left, y, c);
        p.emplace(right - 1, y, c);
    }
    return p;
}

Pixels Fill(int left, int top, int right, int bottom, COLORREF c) {
    Pixels p;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            p.emplace(x, y, c);
        }
    }
    return p;
}

Pixels Join(Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST_F(Drawing, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    DeviceContext dc = Context();
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.Rectangle(2, 3, 7, 9);  // columns 2..6, rows 3..8
    EXPECT_EQ(Changed(), Join(Outline(2, 3, 7, 9, kBlack), Fill(3, 4, 6, 8, kWhite)));
}

TEST_F(Drawing, RectangleShapes) {
    struct Case {
        const char* name;
        int left, top, right, bottom;
        int pen, brush;
        Pixels expected;
    };
    const Case cases[] = {
        {"reversed corners", 7, 9, 2, 3, BLACK_PEN, WHITE_BRUSH,
         Join(Outline(2, 3, 7, 9, kBlack), Fill(3, 4, 6, 8, kWhite))},
        {"two by two is all outline", 4, 4, 6, 6, BLACK_PEN, WHITE_BRUSH, Fill(4, 4, 6, 6, kBlack)},
        {"empty", 4, 4, 4, 9, BLACK_PEN, WHITE_BRUSH, {}},
        {"null brush leaves the inside", 2, 3, 7, 9, BLACK_PEN, NULL_BRUSH,
         Outline(2, 3, 7, 9, kBlack)},
        {"null pen fills one pixel less", 2, 3, 7, 9, NULL_PEN, WHITE_BRUSH,
         Fill(2, 3, 6, 8, kWhite)},
        {"cut by the surface's edges", -3, -3, 3, 3, BLACK_PEN, WHITE_BRUSH,
         Join(Join(Fill(0, 2, 3, 3, kBlack), Fill(2, 0, 3, 2, kBlack)), Fill(0, 0, 2, 2, kWhite))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface_.Resize(0, 0);
        surface_.Resize(40, 30);
        DeviceContext dc = Context();
        dc.SelectStockObject(c.pen);
        dc.SelectStockObject(c.brush);
        dc.Rectangle(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(Changed(), c.expected);
    }
}

TEST_F(Drawing, LineToLeavesOutItsEndPointAndMovesThePosition) {
    DeviceContext dc = Context();
    dc.MoveTo(5, 10);
    dc.LineTo(9, 10);
    dc.LineTo(9, 13);
    dc.LineTo(6, 16);
    const Pixels expected{{5, 10, kBlack}, {6, 10, kBlack}, {7, 10, kBlack}, {8, 10, kBlack},
                          {9, 10, kBlack}, {9, 11, kBlack}, {9, 12, kBlack}, {9, 13, kBlack},
                          {8, 14, kBlack}, {7, 15, kBlack}};
    EXPECT_EQ(Changed(), expected);
    EXPECT_EQ(dc.MoveTo(0, 0).x, 6);
}

TEST_F(Drawing, LinesFromFarAwayDrawOnlyWhatCrossesTheSurface) {
    DeviceContext dc = Context();
    dc.MoveTo(INT_MIN, 2);
    dc.LineTo(INT_MAX, 2);
    dc.MoveTo(INT_MIN, INT_MIN);
    dc.LineTo(INT_MAX, INT_MAX);  // the diagonal through the origin
    Pixels expected = Fill(0, 2, 40, 3, kBlack);
    for (int i = 0; i < 30; ++i) {
        expected.emplace(i, i, kBlack);
    }
    EXPECT_EQ(Changed(), expected);
}

TEST_F(Drawing, SetPixelDropsWhatLiesOutsideTheSurfaceOrTheClip) {
    DeviceContext dc = Context(RECT{10, 10, 20, 20});
    EXPECT_EQ(dc.SetPixel(10, 10, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(dc.SetPixel(19, 19, RGB(4, 5, 6)), RGB(4, 5, 6));
    for (auto [x, y] : {std::pair{9, 10},
                        {20, 19},
                        {-1, -1},
                        {40, 0},
                        {0, 30},
                        {INT_MIN, INT_MIN},
                        {INT_MAX, INT_MAX},
                        {15, INT_MIN},
                        {INT_MAX, 15}}) {
        EXPECT_EQ(dc.SetPixel(x, y, kBlack), CLR_INVALID) << x << "," << y;
    }
    EXPECT_EQ(Changed(), (Pixels{{10, 10, RGB(1, 2, 3)}, {19, 19, RGB(4, 5, 6)}}));
}

TEST_F(Drawing, AContextOnNoSurfaceDrawsNothing) {
    DeviceContext dc(nullptr, Region(RECT{0, 0, 40, 30}));
    EXPECT_EQ(dc.SetPixel(1, 1, kBlack), CLR_INVALID);
    dc.Rectangle(0, 0, 10, 10);
    dc.LineTo(10, 10);
    EXPECT_TRUE(Changed().empty());
}

TEST_F(Drawing, DrawIconSkipsTransparentPixels) {
    PixelImage image{.width = 2,
                     .height = 2,
                     .bitCount = 4,
                     .pixels = {0xFFFF0000u, 0x00000000u, 0x00FFFFFFu, 0xFF0000FFu}};
    const Icon icon(image);
    DeviceContext dc = Context();
    dc.DrawIcon(39, 29, &icon);  // only its top-left pixel lies on the surface
    dc.DrawIcon(3, 4, &icon);
    EXPECT_EQ(Changed(),
              (Pixels{{39, 29, RGB(255, 0, 0)}, {3, 4, RGB(255, 0, 0)}, {4, 5, RGB(0, 0, 255)}}));
}

// Qt reports the same size again when a window is shown or reparented: that
// is no change, so nothing is lost, invalidated or sent to the screen.
TEST_F(Drawing, ResizingToTheSameSizeChangesNothing) {
    Context().SetPixel(5, 6, kBlack);
    surface_.Validate();  // the first sizing left everything waiting for a paint
    int presentations = 0;
    surface_.SetPresenter([&](const std::vector<RECT>&) { ++presentations; });
    surface_.Resize(40, 30);
    EXPECT_EQ(Changed(), (Pixels{{5, 6, kBlack}}));
    EXPECT_FALSE(surface_.NeedsPaint());
    EXPECT_EQ(presentations, 0);
}

// The screen gets the 8 x 8 tiles that changed, cut to the surface, in rows
// from the top and left to right: far-apart pixels do not bring the area
// between them along.
TEST_F(Drawing, OnlyTheChangedTilesReachTheScreen) {
    std::vector<std::vector<RECT>> presented;
    surface_.SetPresenter([&](const std::vector<RECT>& rects) { presented.push_back(rects); });
    const std::uint64_t before = surface_.PresentedPixels();
    {
        DeviceContext dc = Context();
        dc.SetPixel(30, 20, kBlack);
        dc.SetPixel(3, 4, kBlack);
        dc.SetPixel(39, 29, kBlack);  // the last tile is only 8 x 6 pixels
        dc.MoveTo(9, 1);
        dc.LineTo(23, 1);               // one run over two tiles
        dc.SetPixel(100, 100, kBlack);  // outside: not a change
    }
    const auto tuples = [](const std::vector<RECT>& rects) {
        std::vector<std::tuple<int, int, int, int>> out;
        for (const RECT& r : rects) {
            out.emplace_back(r.left, r.top, r.right, r.bottom);
        }
        return out;
    };
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(tuples(presented[0]), (std::vector<std::tuple<int, int, int, int>>{
                                        {0, 0, 24, 8}, {24, 16, 32, 24}, {32, 24, 40, 30}}));
    EXPECT_EQ(surface_.PresentedPixels() - before, 24u * 8 + 8 * 8 + 8 * 6);

    presented.clear();
    { DeviceContext dc = Context(); }  // nothing drawn: nothing presented
    EXPECT_TRUE(presented.empty());
}

// Drawing a pixel in the colour it already has is no change: a point or a
// line drawn again over itself, as the axes are on every tick, sends nothing,
// and a line over pixels of which only some differ sends only their tiles. An
// area fill comes with a paint and is sent whole.
TEST_F(Drawing, PixelsDrawnInTheirOwnColourDoNotReachTheScreen) {
    std::vector<std::vector<RECT>> presented;
    surface_.SetPresenter([&](const std::vector<RECT>& rects) { presented.push_back(rects); });
    const auto drawLine = [&] {
        DeviceContext dc = Context();
        dc.MoveTo(0, 20);
        dc.LineTo(40, 20);
    };
    drawLine();
    ASSERT_EQ(presented.size(), 1u);
    presented.clear();

    drawLine();
    {
        DeviceContext dc = Context();
        dc.SetPixel(3, 4, kFace);
    }
    EXPECT_TRUE(presented.empty());
    {
        DeviceContext dc = Context();
        dc.Rectangle(10, 2, 20, 6);
    }
    {
        DeviceContext dc = Context();
        dc.Rectangle(10, 2, 20, 6);  // the same outline and fill again
    }
    ASSERT_EQ(presented.size(), 2u);
    for (const std::vector<RECT>& rects : presented) {
        ASSERT_EQ(rects.size(), 1u);  // the tiles from (8, 0) to (24, 8)
        EXPECT_EQ(rects[0].left, 8);
        EXPECT_EQ(rects[0].top, 0);
        EXPECT_EQ(rects[0].right, 24);
        EXPECT_EQ(rects[0].bottom, 8);
    }
    presented.clear();

    {
        DeviceContext dc = Context();
        dc.SetPixel(35, 20, kWhite);  // one pixel of the line changes
    }
    {
        DeviceContext dc = Context();
        dc.MoveTo(0, 20);
        dc.LineTo(40, 20);  // and back: only that tile is sent
    }
    ASSERT_EQ(presented.size(), 2u);
    for (const std::vector<RECT>& rects : presented) {
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].left, 32);
        EXPECT_EQ(rects[0].top, 16);
        EXPECT_EQ(rects[0].right, 40);
        EXPECT_EQ(rects[0].bottom, 24);
    }
    EXPECT_EQ(ToColorRef(surface_.Pixels().At(35, 20)), kBlack);
}

// Runs of changed tiles across the 64-tile words of a wide area, and at its
// right edge.
TEST(DamageTilesTest, RunsCrossWordsAndStopAtTheEdge) {
    struct Case {
        int left, right;  // one marked span in row 3
        std::vector<std::tuple<int, int, int, int>> rects;
    };
    const std::vector<Case> cases = {
        {500, 530, {{496, 0, 536, 8}}},      // tiles 62..66 over two words
        {0, 1030, {{0, 0, 1030, 8}}},        // the whole width, three words
        {1020, 1030, {{1016, 0, 1030, 8}}},  // the cut last tile
        {511, 513, {{504, 0, 520, 8}}},      // the two tiles either side
    };
    for (const Case& c : cases) {
        DamageTiles tiles(1030, 20);
        tiles.MarkSpan(c.left, c.right, 3);
        std::vector<std::tuple<int, int, int, int>> rects;
        for (const RECT& r : tiles.Rects()) {
            rects.emplace_back(r.left, r.top, r.right, r.bottom);
        }
        EXPECT_EQ(rects, c.rects) << c.left << ".." << c.right;
        tiles.Clear();
        EXPECT_TRUE(tiles.Rects().empty());
    }
}

}  // namespace
}  // namespace platform
