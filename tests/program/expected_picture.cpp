#include "expected_picture.h"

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

std::string CompareWithMainDialog(const ExpectedPicture& expected) {
    const platform::testing::WindowDriver main = platform::testing::Main();
    const SIZE size = main.ClientSize();
    std::ostringstream out;
    int differences = 0;
    for (int y = 0; y < std::min<int>(size.cy, ExpectedPicture::kHeight); ++y) {
        for (int x = 0; x < std::min<int>(size.cx, ExpectedPicture::kWidth); ++x) {
            const COLORREF actual = main.Pixel(x, y);
            if (actual != expected.At(x, y) && ++differences <= 5) {
                out << " (" << x << "," << y << ") is " << std::hex << actual << " not "
                    << expected.At(x, y) << std::dec << ";";
            }
        }
    }
    return differences == 0 ? std::string()
                            : std::to_string(differences) + " pixels differ:" + out.str();
}
