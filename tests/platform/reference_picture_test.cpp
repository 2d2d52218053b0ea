// One picture with every kind of drawing the framework offers, as a Smith
// chart, waves and a phasor are drawn: its pixels' hash is the same on every
// build (Linux, Windows under Wine, the web under Node), since all drawing is
// integer arithmetic over a font built into the program.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include "surface_pictures.h"

namespace {

using test_pictures::kInk;
using test_pictures::kPaper;

constexpr COLORREF kGray = RGB(160, 160, 160);
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 150, 0);
constexpr COLORREF kBlue = RGB(0, 0, 220);
constexpr COLORREF kYellow = RGB(255, 255, 0);

constexpr int kWidth = 240;
constexpr int kHeight = 130;

// A chart of radius 50 about (60, 60): the unit circle, circles of constant
// resistance through its right end, arcs of constant reactance cut to it.
void DrawChart(CDC& dc) {
    CPen gray(PS_SOLID, 1, kGray);
    CPen* before = dc.SelectObject(&gray);
    dc.SelectStockObject(NULL_BRUSH);
    for (int radius : {42, 33, 25, 17, 8}) {  // r = 0.2, 0.5, 1, 2, 5
        dc.Ellipse(110 - 2 * radius, 60 - radius, 111, 61 + radius);
    }
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(10, 10, 111, 111);
    struct Reactance {
        int radius;
        POINT meets;  // the unit circle
    };
    for (const Reactance& x : {Reactance{100, {30, 20}}, Reactance{50, {60, 10}},
                               Reactance{25, {90, 20}}, Reactance{10, {106, 41}}}) {
        // Above the axis from where it meets the circle to the right end, and
        // its mirror image below it.
        dc.Arc(110 - x.radius, 60 - 2 * x.radius, 111 + x.radius, 61, x.meets.x, x.meets.y, 110,
               60);
        dc.Arc(110 - x.radius, 60, 111 + x.radius, 61 + 2 * x.radius, 110, 60, x.meets.x,
               120 - x.meets.y);
    }
    dc.RestoreDC(saved);
    dc.SelectObject(before);
    dc.Ellipse(10, 10, 111, 111);
    dc.MoveTo(10, 60);
    dc.LineTo(111, 60);
    CPen dashed(PS_DASH, 1, kRed);
    dc.SelectObject(&dashed);
    dc.Ellipse(35, 35, 86, 86);  // |Γ| = 0.5
    CPen none(PS_NULL, 0, 0);
    CBrush blue(kBlue);
    dc.SelectObject(&none);
    dc.SelectObject(&blue);
    dc.Ellipse(78, 43, 83, 48);  // the load
    dc.SelectStockObject(BLACK_PEN);
}

// Waves across x = 125..235 about y = 55, from a table of sines in
// thousandths: no floating point, so every build computes the same points.
void DrawWaves(CDC& dc) {
    static constexpr int kSine[16] = {0, 383,  707,  924,  1000,  924,  707,  383,
                                      0, -383, -707, -924, -1000, -924, -707, -383};
    const auto wave = [](int amplitude, int shift) {
        std::vector<POINT> points;
        for (int i = 0; i <= 22; ++i) {
            points.push_back(POINT{125 + 5 * i, 55 - amplitude * kSine[(i + shift) % 16] / 1000});
        }
        return points;
    };
    CPen dotted(PS_DOT, 1, kGray);
    dc.SelectObject(&dotted);
    dc.MoveTo(125, 55);
    dc.LineTo(236, 55);
    CPen blue(PS_SOLID, 1, kBlue);
    dc.SelectObject(&blue);
    std::vector<POINT> points = wave(25, 0);
    dc.Polyline(points.data(), static_cast<int>(points.size()));
    CPen green(PS_DASHDOT, 1, kGreen);
    dc.SelectObject(&green);
    points = wave(10, 5);
    dc.Polyline(points.data(), static_cast<int>(points.size()));
    CPen thick(PS_SOLID, 2, kInk);
    dc.SelectObject(&thick);
    points = wave(33, 2);
    dc.Polyline(points.data(), static_cast<int>(points.size()));
    dc.SelectStockObject(BLACK_PEN);
}

// An arrow: a 2-pixel shaft and a filled head.
void DrawPhasor(CDC& dc) {
    CPen shaft(PS_SOLID, 2, kRed);
    CPen* before = dc.SelectObject(&shaft);
    dc.MoveTo(210, 127);
    dc.LineTo(228, 110);
    CPen outline(PS_SOLID, 1, kRed);
    dc.SelectObject(&outline);
    CBrush head(kRed);
    dc.SelectObject(&head);
    const POINT tip[] = {{236, 105}, {225, 105}, {230, 114}};
    dc.Polygon(tip, 3);
    dc.SelectObject(before);
}

void DrawText(CDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    dc.TextOut(122, 125, u8"Γ = 0.45∠63.4°");
    dc.SetTextColor(kBlue);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(180, 2, u8"±0.25 λ, 1 + j0.5 Ω");
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(kYellow);
    dc.SetTextColor(kInk);
    dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    dc.TextOut(236, 101, "Z\xB0 = 75 \xB1 1%");
}

std::uint64_t Fnv1a(const platform::Surface& pixels) {
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const platform::Pixel p = pixels.At(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                hash = (hash ^ ((p >> shift) & 0xFF)) * 1099511628211ull;
            }
        }
    }
    return hash;
}

TEST(ReferencePicture, IsTheSameOnEveryBuild) {
    platform::ClientSurface surface(kPaper);
    surface.Resize(kWidth, kHeight);
    {
        test_pictures::SurfaceDC dc(surface, RECT{0, 0, kWidth, kHeight});
        DrawChart(dc);
        DrawWaves(dc);
        DrawPhasor(dc);
        DrawText(dc);
    }
    const std::uint64_t hash = Fnv1a(surface.Pixels());
    EXPECT_EQ(hash, 0x6b6529e6e91813a4ull)
        << "the picture drawn, hash 0x" << std::hex << hash << ":\n"
        << test_pictures::Picture(
               surface, RECT{0, 0, kWidth, kHeight},
               {{kGray, ':'}, {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kYellow, 'y'}});
}

}  // namespace
