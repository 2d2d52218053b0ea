#include "support/expected_picture.h"

#include "model/wave_traces.h"

namespace {

// Written out rather than taken from the model, so that a wrong colour there
// shows.
constexpr ExpectedPicture::Colour kFace = 0xC0C0C0;
constexpr ExpectedPicture::Colour kBlack = 0x000000;
constexpr ExpectedPicture::Colour kWhite = 0xFFFFFF;
constexpr ExpectedPicture::Colour kRed = 0x0000FF;
constexpr ExpectedPicture::Colour kMagenta = 0xFF00FF;
constexpr ExpectedPicture::Colour kBlue = 0xFF0000;

constexpr int kFirstColumn = 25;
constexpr int kLastColumn = 424;
constexpr int kAxisRows[] = {100, 225, 350};

}  // namespace

bool ExpectedPicture::InStrips(int x, int y) {
    for (const Box& s : kStrips) {
        if (s.Contains(x, y)) {
            return true;
        }
    }
    return false;
}

ExpectedPicture::ExpectedPicture() : pixels_(kWidth * kHeight, kFace) {
    for (const Box& s : kStrips) {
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

ExpectedPicture ExpectedPicture::Frame(int n, double gamma) {
    ExpectedPicture picture;
    picture.DrawFrame(n, gamma);
    return picture;
}

void ExpectedPicture::Set(int x, int y, Colour c) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) {
        pixels_[y * kWidth + x] = c;
    }
}

void ExpectedPicture::DrawAxes() {
    for (int y : kAxisRows) {
        for (int x = kFirstColumn; x <= kLastColumn; ++x) {
            Set(x, y, kBlack);
        }
    }
}

void ExpectedPicture::EraseFrame(int n, double gamma, bool accumulate) {
    for (int x = kFirstColumn; x <= kLastColumn; ++x) {
        const TraceRows rows = ComputeTraceRows(n, gamma, x);
        Set(x, rows.nIncident, kWhite);
        Set(x, rows.nReflected, kWhite);
        if (!accumulate) {
            Set(x, rows.nTotal, kWhite);
        }
    }
}

void ExpectedPicture::DrawFrame(int n, double gamma) {
    for (int x = kFirstColumn; x <= kLastColumn; ++x) {
        const TraceRows rows = ComputeTraceRows(n, gamma, x);
        Set(x, rows.nIncident, kRed);
        Set(x, rows.nReflected, kMagenta);
        Set(x, rows.nTotal, kBlue);
    }
}

void ExpectedPicture::Tick(int n, double gamma, bool accumulate) {
    EraseFrame(n - 1, gamma, accumulate);
    DrawAxes();
    DrawFrame(n, gamma);
}
