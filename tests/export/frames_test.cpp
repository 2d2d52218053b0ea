// tarvelo-export's frames against the pictures built from the line model:
// the program recorded headless, for a handful of loads, in both modes, the
// whole client area and the strips alone.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "animation/CWaveDlg.h"
#include "animation/wave_state.h"
#include "export/frame_recorder.h"
#include "export/usage_text.h"
#include "model/line_parameters.h"
#include "platform/core/pixel_color.h"
#include "platform/testing/offscreen_dialog.h"
#include "platform/testing/window_driver.h"
#include "recorded_frames.h"
#include "res/resource.h"
#include "support/expected_picture.h"

namespace {

// The three strips with their borders, in client pixels: what --strips must
// show, whatever the exporter derives it from.
constexpr int kStripsLeft = 24;
constexpr int kStripsTop = 49;
constexpr int kStripsWidth = 402;
constexpr int kStripsHeight = 352;

struct Case {
    const char* load;
    bool accumulate;
};

std::string Describe(const Case& c) {
    return std::string("load ") + c.load + (c.accumulate ? ", accumulating" : "");
}

bool UnderAControl(const std::vector<RECT>& controls, int x, int y) {
    for (const RECT& r : controls) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            return true;
        }
    }
    return false;
}

// How many pixels of `picture`, placed at (left, top) of the client area,
// differ from `expected`, leaving out those under a control.
int Differences(const platform::Surface& picture, int left, int top,
                const ExpectedPicture& expected, const std::vector<RECT>& controls) {
    int differences = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (UnderAControl(controls, left + x, top + y)) {
                continue;
            }
            if (picture.At(x, y) != platform::ToPixel(expected.At(left + x, top + y))) {
                ++differences;
            }
        }
    }
    return differences;
}

constexpr Case kCases[] = {
    {"0", false},  {"0", true},    {"75", false}, {"75", true},      {"100", false},
    {"100", true}, {"-75", false}, {"-75", true}, {"100000", false}, {"100000", true},
};

TEST(ExportedFrames, EqualThePicturesOfTheLineModelInBothModes) {
    for (const Case& c : kCases) {
        for (bool stripsOnly : {false, true}) {
            SCOPED_TRACE(Describe(c) + (stripsOnly ? ", strips" : ", client area"));
            const double gamma = ComputeLineParameters(ParseLoadImpedance(c.load)).dGamma;
            ExpectedPicture expected;
            std::vector<RECT> controls;
            int seen = 0;
            tarvelo_export::Recording recording{c.load, c.accumulate, stripsOnly, 1, 20};
            ResetProgramState();
            tarvelo_export::FrameHandlers handlers;
            handlers.onFrame = [&](int frame, const platform::Surface& picture) {
                ++seen;
                // The first Start of the process: tick n shows frame n + 1.
                expected.Tick(frame + 1, gamma, c.accumulate);
                if (stripsOnly) {
                    ASSERT_EQ(picture.Width(), kStripsWidth);
                    ASSERT_EQ(picture.Height(), kStripsHeight);
                    EXPECT_EQ(Differences(picture, kStripsLeft, kStripsTop, expected, {}), 0)
                        << "frame " << frame;
                    return;
                }
                if (controls.empty()) {
                    for (std::size_t i = 0; i < 16; ++i) {
                        controls.push_back(platform::testing::Main().ControlRectAt(i));
                    }
                }
                ASSERT_EQ(picture.Width(), ExpectedPicture::kWidth);
                ASSERT_EQ(picture.Height(), ExpectedPicture::kHeight);
                EXPECT_EQ(Differences(picture, 0, 0, expected, controls), 0) << "frame " << frame;
            };
            EXPECT_TRUE(tarvelo_export::RecordFrames(recording, handlers));
            EXPECT_EQ(seen, 20);
        }
    }
}

TEST(ExportedFrames, ARangeBeginsAtItsFirstFrameAndTheStripsHaveNoControlOverThem) {
    const double gamma = ComputeLineParameters(117).dGamma;
    ResetProgramState();
    const std::vector<platform::Surface> whole = RecordedFrames("117", false, false, 30, 32);
    ResetProgramState();
    const std::vector<platform::Surface> strips = RecordedFrames("117", false, true, 30, 32);
    ASSERT_EQ(whole.size(), 3u);
    ASSERT_EQ(strips.size(), 3u);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        ExpectedPicture expected;
        expected.DrawFrame(static_cast<int>(31 + i), gamma);
        EXPECT_EQ(Differences(strips[i], kStripsLeft, kStripsTop, expected, {}), 0);
        // The strips cut from the rendered window are the strips alone.
        for (int y = 0; y < kStripsHeight; ++y) {
            for (int x = 0; x < kStripsWidth; ++x) {
                ASSERT_EQ(whole[i].At(kStripsLeft + x, kStripsTop + y), strips[i].At(x, y))
                    << x << "," << y;
            }
        }
    }
}

// The strips' box is declared once, by the program; the regions it names for
// a screen reader cover exactly that box, and the help and the manual page
// give its size.
TEST(ExportedFrames, TheStripsAreTheRegionsTheProgramDeclaresAndTheirSizeIsDocumented) {
    constexpr RECT kStrips = CWaveDlg::StripsBounds();
    EXPECT_EQ(kStrips.left, kStripsLeft);
    EXPECT_EQ(kStrips.top, kStripsTop);
    EXPECT_EQ(kStrips.right - kStrips.left, kStripsWidth);
    EXPECT_EQ(kStrips.bottom - kStrips.top, kStripsHeight);

    ResetProgramState();
    RECT declared{};
    tarvelo_export::FrameHandlers handlers;
    handlers.onFrame = [&](int, const platform::Surface&) {
        declared = platform::testing::OffscreenDialog::Main().DrawnBounds();
    };
    ASSERT_TRUE(tarvelo_export::RecordFrames({"100", false, true, 1, 1}, handlers));
    EXPECT_EQ(declared.left, kStrips.left);
    EXPECT_EQ(declared.top, kStrips.top);
    EXPECT_EQ(declared.right, kStrips.right);
    EXPECT_EQ(declared.bottom, kStrips.bottom);

    const std::string size = std::to_string(kStripsWidth) + " x " + std::to_string(kStripsHeight);
    EXPECT_EQ(tarvelo_export::StripsSizeText(), size);
    EXPECT_NE(tarvelo_export::HelpText().find("strips alone (" + size + " pixels)"),
              std::string::npos);
    std::ifstream page(TARVELO_EXPORT_MAN_PAGE);
    const std::string manual{std::istreambuf_iterator<char>(page), {}};
    ASSERT_FALSE(manual.empty());
    EXPECT_NE(manual.find("strips alone (" + std::to_string(kStripsWidth) + " \\(mu " +
                          std::to_string(kStripsHeight) + " pixels)"),
              std::string::npos);
}

TEST(ExportedFrames, TheReadoutsShowWhatAPressShows) {
    ResetProgramState();
    std::string zl, gammaText, button;
    int seen = 0;
    tarvelo_export::FrameHandlers handlers;
    handlers.onFrame = [&](int, const platform::Surface&) {
        ++seen;
        zl = platform::testing::Main().Text(IDC_ZL_VALUE);
        gammaText = platform::testing::Main().Text(IDC_GAMMA_VALUE);
        button = platform::testing::Main().Text(IDC_START);
    };
    ASSERT_TRUE(tarvelo_export::RecordFrames({"12.7", false, false, 1, 1}, handlers));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(zl, "12.7");  // echoed as typed; the load is 12
    EXPECT_EQ(gammaText, "-0.7241");
    EXPECT_EQ(button, "Stop");
}

}  // namespace
