// What the main dialog's client area should show, drawn from the line model's
// rows alone: the empty strips, and frames drawn and erased pixel by pixel as
// a tick does, with or without Accumulate. The headless scenarios, the
// export's tests and the real-window checks all compare with this one drawing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class ExpectedPicture {
public:
    using Colour = std::uint32_t;  // 0x00BBGGRR, the platform's COLORREF layout

    static constexpr int kWidth = 491;
    static constexpr int kHeight = 475;

    // A strip as the program hands it to Rectangle: right and bottom are
    // exclusive, so the border lies in the columns left and right - 1 and
    // the rows top and bottom - 1.
    struct Box {
        int left, top, right, bottom;
        constexpr bool Contains(int x, int y) const {
            return x >= left && x < right && y >= top && y < bottom;
        }
        constexpr int Width() const { return right - left; }
        constexpr int Height() const { return bottom - top; }
    };
    static constexpr std::array<Box, 3> kStrips = {{
        {24, 49, 426, 151},   // incident
        {24, 174, 426, 276},  // reflected
        {24, 299, 426, 401},  // total
    }};
    // The three strips' bounding box: 402 x 352 pixels.
    static constexpr Box kStripsBox{24, 49, 426, 401};
    static bool InStrips(int x, int y);

    // The client area just after a repaint: grey, with three empty strips.
    ExpectedPicture();
    // Frame n drawn over empty strips, as the first tick after a repaint
    // leaves them.
    static ExpectedPicture Frame(int n, double gamma);

    void Set(int x, int y, Colour c);  // dropped outside the client area
    Colour At(int x, int y) const { return pixels_[y * kWidth + x]; }

    void DrawAxes();
    // The pixels of frame n in white; the total trace's only when not
    // accumulating.
    void EraseFrame(int n, double gamma, bool accumulate);
    void DrawFrame(int n, double gamma);
    // One drawing tick: erase n - 1, axes, draw n.
    void Tick(int n, double gamma, bool accumulate);

private:
    std::vector<Colour> pixels_;
};
