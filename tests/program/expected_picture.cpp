#include "expected_picture.h"

#include <functional>
#include <sstream>

#include "model/wave_traces.h"
#include "platform/testing/window_driver.h"

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct Strip {
    int left, top, right, bottom;
};
constexpr Strip kStrips[] = {{24, 49, 426, 151}, {24, 174, 426, 276}, {24, 299, 426, 401}};

}  // namespace

ExpectedPicture::ExpectedPicture() : pixels_(kWidth * kHeight, kFace) {
    for (const Strip& s : kStrips) {
        for (int y = s.top; y < s.bottom; ++y) {
            for (int x = s.left; x < s.right; ++x) {
                const bool border =
                    x == s.left || x == s.right - 1 || y == s.top || y == s.bottom - 1;
                Set(x, y, border ? kBlack : kWhite);
            }
        }
    }
    DrawAxes();
}

void ExpectedPicture::Set(int x, int y, COLORREF c) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) {
        pixels_[y * kWidth + x] = c;
    }
}

void ExpectedPicture::DrawAxes() {
    for (int y : {100, 225, 350}) {
        for (int x = 25; x <= 424; ++x) {
            Set(x, y, kBlack);
        }
    }
}

void ExpectedPicture::EraseFrame(int n, double gamma, bool accumulate) {
    for (int x = 25; x <= 424; ++x) {
        const TraceRows rows = ComputeTraceRows(n, gamma, x);
        Set(x, rows.nIncident, kWhite);
        Set(x, rows.nReflected, kWhite);
        if (!accumulate) {
            Set(x, rows.nTotal, kWhite);
        }
    }
}

void ExpectedPicture::DrawFrame(int n, double gamma) {
    for (int x = 25; x <= 424; ++x) {
        const TraceRows rows = ComputeTraceRows(n, gamma, x);
        Set(x, rows.nIncident, RGB(255, 0, 0));
        Set(x, rows.nReflected, RGB(255, 0, 255));
        Set(x, rows.nTotal, RGB(0, 0, 255));
    }
}

void ExpectedPicture::Tick(int n, double gamma, bool accumulate) {
    EraseFrame(n - 1, gamma, accumulate);
    DrawAxes();
    DrawFrame(n, gamma);
}

namespace {

// Compares the pixels of `area` read by `actual` with `expected`.
std::string Compare(const ExpectedPicture& expected, RECT area,
                    const std::function<COLORREF(int x, int y)>& actual) {
    std::ostringstream out;
    int differences = 0;
    for (int y = area.top; y < std::min<int>(area.bottom, ExpectedPicture::kHeight); ++y) {
        for (int x = area.left; x < std::min<int>(area.right, ExpectedPicture::kWidth); ++x) {
            const COLORREF pixel = actual(x, y);
            if (pixel != expected.At(x, y) && ++differences <= 5) {
                out << " (" << x << "," << y << ") is " << std::hex << pixel << " not "
                    << expected.At(x, y) << std::dec << ";";
            }
        }
    }
    return differences == 0 ? std::string()
                            : std::to_string(differences) + " pixels differ:" + out.str();
}

}  // namespace

std::string CompareWithMainDialog(const ExpectedPicture& expected) {
    const platform::testing::WindowDriver main = platform::testing::Main();
    const SIZE size = main.ClientSize();
    return Compare(expected, RECT{0, 0, size.cx, size.cy},
                   [&](int x, int y) { return main.Pixel(x, y); });
}

std::string CompareScreenWithMainDialog(const ExpectedPicture& expected) {
    const platform::testing::WindowDriver main = platform::testing::Main();
    const SIZE size = main.ClientSize();
    const std::vector<COLORREF> screen = main.ClientOnScreen();
    // The strips, where no control lies over the client area.
    const RECT strips{kStrips[0].left, kStrips[0].top, kStrips[2].right, kStrips[2].bottom};
    return Compare(expected, strips, [&](int x, int y) {
        return screen[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.cx) +
                      static_cast<std::size_t>(x)];
    });
}
