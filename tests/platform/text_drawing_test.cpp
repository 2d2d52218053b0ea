// Text drawn with the built-in bitmap font on a client surface of the test's
// own: the font's glyphs, alignment, extents, the two encodings, what is drawn
// for text the font cannot show, and the background modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/utf8.h"
#include "surface_pictures.h"

namespace {

using test_pictures::Art;
using test_pictures::kInk;
using test_pictures::kPaper;
using test_pictures::kRed;
using test_pictures::Picture;
using test_pictures::SurfaceDC;

// Cells of the font, 6 x 13 pixels, the baseline below row 10, as
// Misc-Fixed 6x13 draws them.
constexpr std::string_view kA = R"(
    ......
    ......
    ..#...
    .#.#..
    #...#.
    #...#.
    #...#.
    #####.
    #...#.
    #...#.
    #...#.
    ......
    ......
)";
constexpr std::string_view kG = R"(
    ......
    ......
    ......
    ......
    ......
    .###..
    #...#.
    #...#.
    #...#.
    .####.
    ....#.
    #...#.
    .###..
)";
constexpr std::string_view kDegree = R"(
    ......
    ......
    ..##..
    .#..#.
    .#..#.
    ..##..
    ......
    ......
    ......
    ......
    ......
    ......
    ......
)";
constexpr std::string_view kGamma = R"(
    ......
    ......
    #####.
    #.....
    #.....
    #.....
    #.....
    #.....
    #.....
    #.....
    #.....
    ......
    ......
)";
constexpr std::string_view kInfinity = R"(
    ......
    ......
    ......
    ......
    ......
    .#.#..
    #.#.#.
    #.#.#.
    .#.#..
    ......
    ......
    ......
    ......
)";
constexpr std::string_view kReplacement = R"(
    ......
    ......
    .###..
    ##.##.
    #.#.#.
    ###.#.
    ##.##.
    ##.##.
    #####.
    ##.##.
    .###..
    ......
    ......
)";
// Drawn in place of the font's own (tools/font_overrides.txt).
constexpr std::string_view kLambda = R"(
    ......
    ......
    #.....
    .#....
    .#....
    ..#...
    ..#...
    .#.#..
    .#.#..
    #...#.
    #...#.
    ......
    ......
)";
constexpr std::string_view kBlank = R"(
    ......
    ......
    ......
    ......
    ......
    ......
    ......
    ......
    ......
    ......
    ......
    ......
    ......
)";
// What a code point without a glyph draws: the frame of a capital.
constexpr std::string_view kBox = R"(
    ......
    ......
    #####.
    #...#.
    #...#.
    #...#.
    #...#.
    #...#.
    #...#.
    #...#.
    #####.
    ......
    ......
)";

// Glyphs side by side, as a picture of their cells.
std::string Cells(std::initializer_list<std::string_view> glyphs) {
    std::string picture;
    for (std::size_t row = 0; row < 13; ++row) {
        for (std::string_view g : glyphs) {
            picture += Art(g).substr(row * 7, 6);
        }
        picture += '\n';
    }
    return picture;
}

class TextDrawing : public ::testing::Test {
protected:
    TextDrawing() : surface_(kPaper) { surface_.Resize(40, 30); }

    // Draws on a fresh surface, with a transparent background unless the
    // drawing says otherwise, and returns the top-left cells' picture.
    std::string Draw(const std::function<void(CDC&)>& draw, int cells = 3) {
        surface_.Resize(0, 0);
        surface_.Resize(40, 30);
        {
            SurfaceDC dc(surface_, RECT{0, 0, 40, 30});
            dc.SetBkMode(TRANSPARENT);
            draw(dc);
        }
        return Picture(surface_, RECT{0, 0, 6 * cells, 13});
    }

    platform::ClientSurface surface_;
};

TEST_F(TextDrawing, GlyphsAreTheFontsInSingleByteAndUnicodeText) {
    EXPECT_EQ(Draw([](CDC& dc) { dc.TextOut(0, 0, "Ag\xB0"); }), Cells({kA, kG, kDegree}));
    EXPECT_EQ(Draw([](CDC& dc) { dc.TextOut(0, 0, u8"Γ∞λ"); }),
              Cells({kGamma, kInfinity, kLambda}));
}

TEST_F(TextDrawing, BothEncodingsGiveTheSamePixels) {
    const std::pair<const char*, const char8_t*> texts[] = {{"\xB0", u8"°"},
                                                            {"\x80 5", u8"€ 5"},
                                                            {"\xB1"
                                                             "0.5",
                                                             u8"±0.5"},
                                                            {"\x96\xB5", u8"–µ"}};
    for (const auto& text : texts) {
        // Named copies: clang 14 cannot capture structured bindings.
        const char* single = text.first;
        const char8_t* unicode = text.second;
        SCOPED_TRACE(single);
        const std::string fromSingle = Draw([&](CDC& dc) { dc.TextOut(0, 0, single); }, 4);
        EXPECT_EQ(Draw([&](CDC& dc) { dc.TextOut(0, 0, unicode); }, 4), fromSingle);
        EXPECT_NE(fromSingle, Draw([](CDC&) {}, 4));
    }
}

// Each ill-formed part of UTF-8 is one replacement character; a code point
// the font lacks, and a byte that Windows-1252 leaves undefined, a box.
TEST_F(TextDrawing, WhatTheFontCannotShowStaysVisible) {
    EXPECT_EQ(Draw([](CDC& dc) { dc.TextOut(0, 0, std::u8string_view(u8"A\xC3", 2)); }, 2),
              Cells({kA, kReplacement}));
    EXPECT_EQ(Draw([](CDC& dc) { dc.TextOut(0, 0, u8"中A"); }, 2), Cells({kBox, kA}));
    EXPECT_EQ(Draw(
                  [](CDC& dc) {
                      dc.TextOut(0, 0,
                                 "\x81"
                                 "A");
                  },
                  2),
              Cells({kBox, kA}));
}

TEST(Utf8Decoding, IllFormedPartsBecomeOneReplacementEach) {
    const auto bytes = [](const char* s) {
        return std::u8string(reinterpret_cast<const char8_t*>(s));
    };
    const std::pair<const char*, std::u32string> cases[] = {
        {"a\xCE\x93", U"a\u0393"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xC3", U"a\uFFFD"},                              // cut off at the end
        {"\xE2\x82x", U"\uFFFDx"},                          // cut off before a character
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // an overlong form
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xFF\x80", U"\uFFFD\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(platform::DecodeUtf8(bytes(text)), expected) << text;
    }
}

// The reference point against the box of the text's cells, filled with the
// background colour in the opaque mode.
TEST_F(TextDrawing, AlignmentPlacesTheBoxAroundTheReferencePoint) {
    const std::pair<UINT, RECT> cases[] = {
        {TA_LEFT | TA_TOP, {20, 15, 32, 28}},   {TA_RIGHT, {8, 15, 20, 28}},
        {TA_CENTER, {14, 15, 26, 28}},          {TA_BASELINE, {20, 4, 32, 17}},
        {TA_BOTTOM, {20, 2, 32, 15}},           {TA_CENTER | TA_BASELINE, {14, 4, 26, 17}},
        {TA_RIGHT | TA_BOTTOM, {8, 2, 20, 15}},
    };
    for (const auto& [flags, box] : cases) {
        const UINT align = flags;  // clang 14 cannot capture structured bindings
        SCOPED_TRACE(align);
        Draw([&](CDC& dc) {
            dc.SetBkMode(OPAQUE);
            dc.SetBkColor(kRed);
            dc.SetTextAlign(align);
            dc.TextOut(20, 15, "ab");
        });
        const std::string picture = Picture(surface_, RECT{0, 0, 40, 30});
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                const char c = picture[static_cast<std::size_t>(y * 41 + x)];
                ASSERT_EQ(c != '.', inBox) << x << "," << y;
            }
        }
    }
}

TEST_F(TextDrawing, TheTransparentModeLeavesAllButTheInk) {
    surface_.Resize(0, 0);
    surface_.Resize(40, 30);
    {
        SurfaceDC dc(surface_, RECT{0, 0, 40, 30});
        const RECT under{0, 0, 6, 13};
        dc.FillSolidRect(&under, kRed);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(0, 0, "A");
    }
    std::string expected = Cells({kA});
    std::replace(expected.begin(), expected.end(), '.', 'o');
    EXPECT_EQ(Picture(surface_, RECT{0, 0, 6, 13}), expected);
}

TEST_F(TextDrawing, ExtentsAndMetricsAreTheCells) {
    SurfaceDC dc(surface_, RECT{0, 0, 40, 30});
    const auto extent = [](SIZE s) { return std::pair{s.cx, s.cy}; };
    EXPECT_EQ(extent(dc.GetTextExtent("abc")), std::pair(18, 13));
    EXPECT_EQ(extent(dc.GetTextExtent("abc", 2)), std::pair(12, 13));
    EXPECT_EQ(extent(dc.GetTextExtent("")), std::pair(0, 13));
    EXPECT_EQ(extent(dc.GetTextExtent(u8"Γ = 0.5∠63°")), std::pair(66, 13));
    EXPECT_EQ(extent(dc.GetTextExtent(std::u8string_view(u8"\xE2\x82", 2))), std::pair(6, 13));
    EXPECT_EQ(extent(dc.GetTextExtent(nullptr)), std::pair(0, 0));
    EXPECT_FALSE(dc.TextOut(0, 0, "abc", -1));
    TEXTMETRIC tm{};
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(tm.tmAscent, 11);
    EXPECT_EQ(tm.tmDescent, 2);
    EXPECT_EQ(tm.tmAveCharWidth, 6);
}

// Text is cut by the surface's edges and the clip, wherever it starts, and
// with TA_UPDATECP follows on from the current position.
TEST_F(TextDrawing, TextIsClippedAndCanFollowTheCurrentPosition) {
    const std::string cut = Draw([](CDC& dc) { dc.TextOut(-3, -2, "A"); }, 1);
    std::string expected;
    const std::string a = Cells({kA});
    for (int y = 2; y < 13; ++y) {
        expected += a.substr(static_cast<std::size_t>(y * 7 + 3), 3) + "...\n";
    }
    expected += "......\n......\n";
    EXPECT_EQ(cut, expected);
    EXPECT_EQ(Draw([](CDC& dc) {
                  dc.IntersectClipRect(6, 0, 12, 13);
                  dc.TextOut(0, 0, "AAA");
              }),
              Cells({kBlank, kA, kBlank}));
    EXPECT_EQ(Draw([](CDC& dc) {
                  dc.TextOut(INT_MIN, 0, "AAAAAAAAAAAAAAAA");
                  dc.TextOut(INT_MAX - 10, 0, "AAAAAAAAAAAAAAAA");
              }),
              Draw([](CDC&) {}));
    EXPECT_EQ(Draw(
                  [](CDC& dc) {
                      dc.SetTextAlign(TA_UPDATECP);
                      dc.MoveTo(0, 0);
                      dc.TextOut(30, 20, "A");
                      EXPECT_EQ(dc.GetCurrentPosition().x, 6);
                      dc.TextOut(30, 20, u8"∞");
                  },
                  2),
              Cells({kA, kInfinity}));
}

}  // namespace
