// Pens, brushes and figures on a client surface of the test's own: each
// shape's pixels as a small picture, clipping, far-away coordinates, and the
// tiles that reach the screen.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/damage_tiles.h"
#include "surface_pictures.h"

namespace {

using test_pictures::Art;
using test_pictures::kInk;
using test_pictures::kPaper;
using test_pictures::kRed;
using test_pictures::Picture;
using test_pictures::SurfaceDC;

// A 40 x 30 surface of paper.
class Shapes : public ::testing::Test {
protected:
    Shapes() : surface_(kPaper) { surface_.Resize(40, 30); }

    void Clear() {
        surface_.Resize(0, 0);
        surface_.Resize(40, 30);
    }
    // The top-left `width` x `height` pixels, after checking that nothing
    // else was drawn.
    std::string Drawn(int width, int height) const {
        const std::string all = Picture(surface_, RECT{0, 0, 40, 30});
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                if ((x >= width || y >= height) &&
                    all[static_cast<std::size_t>(y * 41 + x)] != '.') {
                    ADD_FAILURE() << "a pixel outside the picture at " << x << "," << y;
                    return all;
                }
            }
        }
        return Picture(surface_, RECT{0, 0, width, height});
    }

    platform::ClientSurface surface_;
};

struct Pens {
    CPen dash{PS_DASH, 1, kInk};
    CPen dot{PS_DOT, 1, kInk};
    CPen wide{PS_SOLID, 2, kInk};
    CPen wideDash{PS_DASH, 2, kInk};
    CPen three{PS_SOLID, 3, kInk};
    CPen none{PS_NULL, 1, kInk};
    CBrush red{kRed};
};

TEST_F(Shapes, EachShapeLightsItsPixels) {
    Pens pens;
    const auto hollow = [](CDC& dc) { dc.SelectStockObject(NULL_BRUSH); };
    struct Case {
        const char* name;
        std::function<void(CDC&)> draw;
        int width;
        std::string picture;
    };
    const Case cases[] = {
        {"a circle of radius 3: the nearest pixels to it, row by row and column by column",
         [&](CDC& dc) {
             hollow(dc);
             dc.Ellipse(0, 0, 7, 7);
         },
         7, Art(R"(
             ..###..
             .#...#.
             #.....#
             #.....#
             #.....#
             .#...#.
             ..###..
         )")},
        {"a circle of radius 5",
         [&](CDC& dc) {
             hollow(dc);
             dc.Ellipse(0, 0, 11, 11);
         },
         11, Art(R"(
             ...#####...
             ..#.....#..
             .#.......#.
             #.........#
             #.........#
             #.........#
             #.........#
             #.........#
             .#.......#.
             ..#.....#..
             ...#####...
         )")},
        {"a disc: the pen's outline, the brush inside",
         [&](CDC& dc) {
             dc.SelectObject(&pens.red);
             dc.Ellipse(0, 0, 7, 7);
         },
         7, Art(R"(
             ..###..
             .#ooo#.
             #ooooo#
             #ooooo#
             #ooooo#
             .#ooo#.
             ..###..
         )")},
        {"without a pen the brush covers the outline too",
         [&](CDC& dc) {
             dc.SelectObject(&pens.red);
             dc.SelectObject(&pens.none);
             dc.Ellipse(0, 0, 7, 7);
         },
         7, Art(R"(
             ..ooo..
             .ooooo.
             ooooooo
             ooooooo
             ooooooo
             .ooooo.
             ..ooo..
         )")},
        {"an even box: the centre between pixels",
         [&](CDC& dc) {
             dc.SelectObject(&pens.red);
             dc.Ellipse(0, 0, 6, 6);
         },
         6, Art(R"(
             .####.
             #oooo#
             #oooo#
             #oooo#
             #oooo#
             .####.
         )")},
        {"an ellipse",
         [&](CDC& dc) {
             hollow(dc);
             dc.Ellipse(0, 0, 13, 7);
         },
         13, Art(R"(
             ...#######...
             .##.......##.
             #...........#
             #...........#
             #...........#
             .##.......##.
             ...#######...
         )")},
        {"a 2-pixel ring lies inside the box, down to the outline one pixel in",
         [&](CDC& dc) {
             dc.SelectObject(&pens.wide);
             dc.SelectObject(&pens.red);
             dc.Ellipse(0, 0, 11, 11);
         },
         11, Art(R"(
             ...#####...
             ..#######..
             .###ooo###.
             ###ooooo###
             ##ooooooo##
             ##ooooooo##
             ##ooooooo##
             ###ooooo###
             .###ooo###.
             ..#######..
             ...#####...
         )")},
        {"a dashed circle: the pattern laid out from the centre lines",
         [&](CDC& dc) {
             dc.SelectObject(&pens.dash), hollow(dc);
             dc.Ellipse(0, 0, 21, 21);
         },
         21, Art(R"(
             .......#######.......
             .....##.......##.....
             .....................
             .....................
             .....................
             .#.................#.
             .#.................#.
             #...................#
             #...................#
             #...................#
             #...................#
             #...................#
             #...................#
             #...................#
             .#.................#.
             .#.................#.
             .....................
             .....................
             .....................
             .....##.......##.....
             .......#######.......
         )")},
        {"a dashed line: 6 on, 4 off, the end point left out",
         [&](CDC& dc) {
             dc.SelectObject(&pens.dash);
             dc.MoveTo(0, 0);
             dc.LineTo(24, 0);
         },
         25, Art(R"(
             ######....######....####.
         )")},
        {"a dotted line: 2 on, 2 off",
         [&](CDC& dc) {
             dc.SelectObject(&pens.dot);
             dc.MoveTo(0, 0);
             dc.LineTo(12, 0);
         },
         12, Art(R"(
             ##..##..##..
         )")},
        {"a 2-pixel dashed line: lengths doubled, each step a 2 x 2 square",
         [&](CDC& dc) {
             dc.SelectObject(&pens.wideDash);
             dc.MoveTo(0, 0);
             dc.LineTo(24, 0);
         },
         25, Art(R"(
             #############.......#####
             #############.......#####
         )")},
        {"a 2-pixel diagonal",
         [&](CDC& dc) {
             dc.SelectObject(&pens.wide);
             dc.MoveTo(0, 0);
             dc.LineTo(5, 5);
         },
         7, Art(R"(
             ##.....
             ###....
             .###...
             ..###..
             ...###.
             ....##.
         )")},
        {"a 3-pixel line centred on the one-pixel line",
         [&](CDC& dc) {
             dc.SelectObject(&pens.three);
             dc.MoveTo(1, 1);
             dc.LineTo(7, 3);
         },
         8, Art(R"(
             ####....
             #######.
             ########
             ..######
             .....###
         )")},
        {"a polyline leaves out its last point only",
         [&](CDC& dc) {
             const POINT p[] = {{0, 4}, {3, 1}, {6, 4}, {9, 1}};
             dc.Polyline(p, 4);
         },
         10, Art(R"(
             ..........
             ...#......
             ..#.#...#.
             .#...#.#..
             #.....#...
         )")},
        {"a dashed polyline: the pattern runs on round the corner",
         [&](CDC& dc) {
             const POINT p[] = {{0, 0}, {8, 0}, {8, 8}};
             dc.SelectObject(&pens.dash);
             dc.Polyline(p, 3);
         },
         9, Art(R"(
             ######...
             .........
             ........#
             ........#
             ........#
             ........#
             ........#
             ........#
         )")},
        {"an arc from the right counter-clockwise to the top, both ends included",
         [&](CDC& dc) { dc.Arc(0, 0, 11, 11, 20, 5, 5, -20); }, 11, Art(R"(
             .....###...
             ........#..
             .........#.
             ..........#
             ..........#
             ..........#
         )")},
        {"the other three quarters", [&](CDC& dc) { dc.Arc(0, 0, 11, 11, 5, -20, 20, 5); }, 11,
         Art(R"(
             ...###.....
             ..#........
             .#.........
             #..........
             #..........
             #.........#
             #.........#
             #.........#
             .#.......#.
             ..#.....#..
             ...#####...
         )")},
        {"a filled triangle: the brush, then the pen round it",
         [&](CDC& dc) {
             const POINT p[] = {{0, 5}, {4, 1}, {8, 5}};
             dc.SelectObject(&pens.red);
             dc.Polygon(p, 3);
         },
         9, Art(R"(
             .........
             ....#....
             ...#o#...
             ..#ooo#..
             .#ooooo#.
             #########
         )")},
        {"without a pen a polygon fills its edges too, symmetric",
         [&](CDC& dc) {
             const POINT p[] = {{0, 5}, {4, 1}, {8, 5}};
             dc.SelectObject(&pens.red);
             dc.SelectObject(&pens.none);
             dc.Polygon(p, 3);
         },
         9, Art(R"(
             .........
             ....o....
             ...ooo...
             ..ooooo..
             .ooooooo.
             ooooooooo
         )")},
        {"cut by the surface's edge",
         [&](CDC& dc) {
             hollow(dc);
             dc.Ellipse(-5, -5, 6, 6);
         },
         6, Art(R"(
             .....#
             .....#
             .....#
             ....#.
             ...#..
             ###...
         )")},
        {"cut by a clip rectangle",
         [&](CDC& dc) {
             dc.IntersectClipRect(3, 0, 11, 7), hollow(dc);
             dc.Ellipse(0, 0, 11, 11);
         },
         11, Art(R"(
             ...#####...
             ........#..
             .........#.
             ..........#
             ..........#
             ..........#
             ..........#
         )")},
        {"a wide pen frames a rectangle inside it",
         [&](CDC& dc) {
             dc.SelectObject(&pens.wide);
             dc.SelectObject(&pens.red);
             dc.Rectangle(0, 0, 8, 6);
         },
         8, Art(R"(
             ########
             ########
             ##oooo##
             ##oooo##
             ########
             ########
         )")},
        {"a dashed rectangle: the pattern from the centre lines",
         [&](CDC& dc) {
             dc.SelectObject(&pens.dash), hollow(dc);
             dc.Rectangle(0, 0, 16, 9);
         },
         16, Art(R"(
             ..############..
             #..............#
             #..............#
             #..............#
             #..............#
             #..............#
             #..............#
             #..............#
             ..############..
         )")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        {
            SurfaceDC dc(surface_, RECT{0, 0, 40, 30});
            c.draw(dc);
        }
        const int height = static_cast<int>(std::count(c.picture.begin(), c.picture.end(), '\n'));
        EXPECT_EQ(Drawn(c.width, height), c.picture);
    }
}

// Every ellipse up to 40 x 40 pixels and every circle up to 80 across: an
// unbroken curve that touches the box's four sides and nothing outside it,
// symmetric about both centre lines (circles about the diagonals too), and
// for circles one pixel thick, with no 2 x 2 block. Filled without a pen, it
// covers exactly its outline and what lies inside.
TEST(EllipseShapes, AreUnbrokenSymmetricAndInsideTheirBox) {
    Pens pens;
    for (int w = 1; w <= 80; ++w) {
        for (int h = 1; h <= 80; ++h) {
            if (w != h && (w > 40 || h > 40)) {
                continue;
            }
            platform::ClientSurface outline(kPaper);
            platform::ClientSurface disc(kPaper);
            outline.Resize(w + 2, h + 2);
            disc.Resize(w + 2, h + 2);
            {
                SurfaceDC dc(outline, RECT{0, 0, w + 2, h + 2});
                dc.SelectObject(&pens.red);
                dc.Ellipse(1, 1, 1 + w, 1 + h);
            }
            {
                SurfaceDC dc(disc, RECT{0, 0, w + 2, h + 2});
                dc.SelectObject(&pens.red);
                dc.SelectObject(&pens.none);
                dc.Ellipse(1, 1, 1 + w, 1 + h);
            }
            const auto at = [&](const platform::ClientSurface& s, int x, int y) {
                return x < 0 || y < 0 || x >= w + 2 || y >= h + 2
                           ? kPaper
                           : platform::ToColorRef(s.Pixels().At(x, y));
            };
            const auto ink = [&](int x, int y) { return at(outline, x, y) == kInk; };
            SCOPED_TRACE(testing::Message() << w << " x " << h << "\n"
                                            << Picture(outline, RECT{0, 0, w + 2, h + 2}));
            int inkCount = 0;
            int firstX = -1, firstY = -1;
            for (int y = 0; y < h + 2; ++y) {
                for (int x = 0; x < w + 2; ++x) {
                    ASSERT_EQ(at(disc, x, y) == kRed, at(outline, x, y) != kPaper);
                    if (!ink(x, y)) {
                        continue;
                    }
                    ++inkCount;
                    if (firstX < 0) {
                        firstX = x, firstY = y;
                    }
                    ASSERT_TRUE(x >= 1 && y >= 1 && x <= w && y <= h);
                    ASSERT_TRUE(ink(w + 1 - x, y) && ink(x, h + 1 - y));
                    ASSERT_TRUE(w != h || ink(y, x));
                    ASSERT_FALSE(w == h && w >= 3 && ink(x + 1, y) && ink(x, y + 1) &&
                                 ink(x + 1, y + 1));
                }
            }
            // The box's four sides, at the middle row and column.
            ASSERT_TRUE(ink(1, (h + 1) / 2) && ink(w, (h + 1) / 2) && ink((w + 1) / 2, 1) &&
                        ink((w + 1) / 2, h));
            // One piece: every ink pixel reached from the first through
            // neighbours, diagonal ones included.
            std::vector<bool> seen(static_cast<std::size_t>((w + 2) * (h + 2)));
            std::vector<std::pair<int, int>> frontier{{firstX, firstY}};
            int reached = 0;
            while (!frontier.empty()) {
                const auto [x, y] = frontier.back();
                frontier.pop_back();
                const auto index = static_cast<std::size_t>(y * (w + 2) + x);
                if (!ink(x, y) || seen[index]) {
                    continue;
                }
                seen[index] = true;
                ++reached;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        frontier.emplace_back(x + dx, y + dy);
                    }
                }
            }
            ASSERT_EQ(reached, inkCount);
        }
    }
}

// The whole 40 x 30 surface: `top` rows, then rows of `rest`.
std::string WholeSurface(const std::vector<std::string>& top, char rest = '.') {
    std::string picture;
    for (std::size_t y = 0; y < 30; ++y) {
        picture += (y < top.size() ? top[y] : std::string(40, rest)) + "\n";
    }
    return picture;
}

// Shapes whose coordinates lie far beyond the surface draw only what crosses
// it, at once: the work follows the rows and columns that can be seen.
TEST_F(Shapes, FarAwayCoordinatesDrawOnlyWhatCrossesTheSurface) {
    Pens pens;
    struct Case {
        const char* name;
        std::function<void(CDC&)> draw;
        std::string picture;
    };
    const Case cases[] = {
        {"a circle of radius 10^9 whose leftmost point is at (5, 0)",
         [](CDC& dc) {
             dc.SelectStockObject(NULL_BRUSH);
             dc.Ellipse(5, -1'000'000'000, 2'000'000'006, 1'000'000'001);
         },
         WholeSurface(std::vector<std::string>(30, std::string(".....#").append(34, '.')))},
        {"its upper half reaches row 0 only",
         [](CDC& dc) {
             dc.Arc(5, -1'000'000'000, 2'000'000'006, 1'000'000'001, INT_MAX, 0, INT_MIN, 0);
         },
         WholeSurface({std::string(".....#").append(34, '.')})},
        {"the largest box: its ellipse passes far outside",
         [](CDC& dc) { dc.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, WholeSurface({})},
        {"a triangle round everything fills everything",
         [&](CDC& dc) {
             const POINT p[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
             dc.SelectObject(&pens.red);
             dc.SelectObject(&pens.none);
             dc.Polygon(p, 3);
         },
         WholeSurface({}, 'o')},
        {"a dashed line from end to end: the pattern counted from its start",
         [&](CDC& dc) {
             dc.SelectObject(&pens.dash);
             dc.MoveTo(INT_MIN, 0);
             dc.LineTo(INT_MAX, 0);
         },
         WholeSurface({"..######....######....######....######.."})},
        {"a wide dashed polyline far away draws nothing",
         [&](CDC& dc) {
             const POINT p[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, -100}};
             dc.SelectObject(&pens.wideDash);
             dc.Polyline(p, 3);
         },
         WholeSurface({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        {
            SurfaceDC dc(surface_, RECT{0, 0, 40, 30});
            c.draw(dc);
        }
        EXPECT_EQ(Picture(surface_, RECT{0, 0, 40, 30}), c.picture);
    }
}

// What reaches the screen: the 8 x 8 tiles in which a pixel changed, and
// nothing when a shape is drawn again over itself, as a tick redraws a chart.
TEST_F(Shapes, OnlyTheTilesOfChangedPixelsReachTheScreen) {
    Pens pens;
    const std::function<void(CDC&)> shapes[] = {
        [](CDC& dc) { dc.Ellipse(3, 3, 30, 20); },
        [&](CDC& dc) {
            dc.SelectObject(&pens.dash);
            dc.Arc(3, 3, 30, 20, 0, 0, 40, 30);
        },
        [&](CDC& dc) {
            const POINT p[] = {{2, 2}, {37, 9}, {5, 27}};
            dc.SelectObject(&pens.red);
            dc.SelectObject(&pens.wide);
            dc.Polygon(p, 3);
        },
        [&](CDC& dc) {
            const POINT p[] = {{1, 28}, {20, 1}, {39, 28}};
            dc.SelectObject(&pens.wideDash);
            dc.Polyline(p, 3);
        },
        [](CDC& dc) {
            dc.SetBkColor(kRed);
            dc.TextOut(4, 9, u8"Γ = 0.5");
        },
        [](CDC& dc) {
            const RECT r{6, 7, 21, 12};
            dc.FillSolidRect(&r, kRed);
        },
    };
    std::vector<RECT> presented;
    surface_.SetPresenter([&](const std::vector<RECT>& rects) {
        presented.insert(presented.end(), rects.begin(), rects.end());
    });
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        SCOPED_TRACE(i);
        Clear();
        presented.clear();
        const platform::Surface before = surface_.Pixels();
        {
            SurfaceDC dc(surface_, RECT{0, 0, 40, 30});
            shapes[i](dc);
        }
        std::set<std::pair<int, int>> changed;  // tiles
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (surface_.Pixels().At(x, y) != before.At(x, y)) {
                    changed.emplace(x / 8, y / 8);
                }
            }
        }
        std::set<std::pair<int, int>> shown;
        for (const RECT& r : presented) {
            for (int y = r.top; y < r.bottom; y += 8) {
                for (int x = r.left; x < r.right; x += 8) {
                    shown.emplace(x / 8, y / 8);
                }
            }
        }
        EXPECT_FALSE(changed.empty());
        EXPECT_EQ(shown, changed);

        presented.clear();
        {
            SurfaceDC dc(surface_, RECT{0, 0, 40, 30});
            shapes[i](dc);
        }
        EXPECT_TRUE(presented.empty());
    }
    surface_.SetPresenter(nullptr);
}

// The context draws with copies of what it selects; SelectObject hands back
// what was selected before, the stock objects at first, and refuses an
// object that holds nothing.
TEST_F(Shapes, SelectObjectKeepsCopiesAndHandsBackThePreviousOne) {
    SurfaceDC dc(surface_, RECT{0, 0, 40, 30});
    CPen green(PS_SOLID, 1, RGB(0, 255, 0));
    CPen* stock = dc.SelectObject(&green);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(dc.SelectObject(stock), &green);
    dc.MoveTo(0, 0);
    dc.LineTo(3, 0);  // black again
    {
        CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
        dc.SelectObject(&blue);
        EXPECT_TRUE(blue.DeleteObject());
    }
    dc.LineTo(6, 0);            // blue still: the context's copy
    CPen unknown(12, 1, kInk);  // no such style
    EXPECT_EQ(unknown.GetSafeHandle(), nullptr);
    EXPECT_EQ(dc.SelectObject(&unknown), nullptr);
    EXPECT_FALSE(green.CreatePen(PS_DOT, 1, kInk));  // it holds a pen already
    dc.LineTo(9, 0);
    CBrush empty;
    EXPECT_EQ(dc.SelectObject(&empty), nullptr);
    EXPECT_EQ(Picture(surface_, RECT{0, 0, 10, 1}, {{RGB(0, 0, 255), 'b'}}), "###bbbbbb.\n");
    EXPECT_EQ(dc.SelectStockObject(WHITE_PEN), -1);  // a pen of the program's was selected
    EXPECT_EQ(dc.SelectStockObject(BLACK_PEN), WHITE_PEN);
}

// SaveDC keeps the pen, brush, position, text settings and clip; RestoreDC
// brings them back, by number or the last one, and drops later states.
TEST_F(Shapes, RestoreDCBringsBackWhatSaveDCKept) {
    Pens pens;
    SurfaceDC dc(surface_, RECT{0, 0, 40, 30});
    dc.MoveTo(1, 1);
    const int first = dc.SaveDC();
    EXPECT_EQ(first, 1);
    dc.SelectObject(&pens.wide);
    dc.SelectObject(&pens.red);
    dc.SetTextColor(kRed);
    dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    dc.IntersectClipRect(10, 10, 20, 20);
    dc.MoveTo(5, 5);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.MoveTo(7, 7);
    dc.SetBkMode(TRANSPARENT);
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetCurrentPosition().x, 5);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextColor(), kRed);
    EXPECT_TRUE(dc.RestoreDC(first));
    EXPECT_FALSE(dc.RestoreDC(first));  // gone with what came after it
    EXPECT_FALSE(dc.RestoreDC(0));
    EXPECT_EQ(dc.GetCurrentPosition().x, 1);
    EXPECT_EQ(dc.GetTextColor(), kInk);
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
    dc.LineTo(30, 1);  // the stock pen, one pixel wide, and no clip
    EXPECT_EQ(Picture(surface_, RECT{0, 0, 40, 3}), Art(R"(
                  ........................................
                  .#############################..........
                  ........................................
              )"));
}

}  // namespace
