// What the main dialog's client area should show, built from the line
// model's rows alone: the empty strips, and frames drawn and erased pixel by
// pixel as a tick does. Scenario tests compare the real client surface with it.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

class ExpectedPicture {
public:
    static constexpr int kWidth = 491;
    static constexpr int kHeight = 475;

    // The client area just after a repaint: grey, with three empty strips.
    ExpectedPicture();

    void Set(int x, int y, COLORREF c);  // dropped outside the client area
    COLORREF At(int x, int y) const { return pixels_[y * kWidth + x]; }

    void DrawAxes();
    // The pixels of frame n in white; the total trace's only when not
    // accumulating.
    void EraseFrame(int n, double gamma, bool accumulate);
    void DrawFrame(int n, double gamma);
    // One drawing tick: erase n - 1, axes, draw n.
    void Tick(int n, double gamma, bool accumulate);

private:
    std::vector<COLORREF> pixels_;
};

// Compares the main dialog's client surface with `expected`, pixel for pixel;
// an empty string when they agree, else how many pixels differ and where.
std::string CompareWithMainDialog(const ExpectedPicture& expected);
// The same with what the screen shows of the strips, where no control lies
// over the main dialog's client area.
std::string CompareScreenWithMainDialog(const ExpectedPicture& expected);
