// The animation on the main dialog's client surface, pixel for pixel.
#include <cmath>
#include <complex>

#include "model/line_parameters.h"
#include "program_fixture.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);

double GammaOf(int zl) {
    return ComputeLineParameters(zl).dGamma;
}

TEST_F(ProgramTest, StartDrawsFrameTwoFirstStopFreezesAndTheNextStartBeginsAtFrameOne) {
    const double gamma = GammaOf(100);
    Script script;
    script.Then([&] {
        ExpectedPicture expected;
        EXPECT_EQ(CompareWithMainDialog(expected), "");  // empty strips when first shown
        StartWith("100");
        EXPECT_EQ(g_nFrame, 1);
        EXPECT_EQ(CompareWithMainDialog(expected), "");
        Ticks(1);
        EXPECT_EQ(g_nFrame, 2);
        expected.Tick(2, gamma, false);
        EXPECT_EQ(CompareWithMainDialog(expected), "");
        Ticks(1);
        expected.Tick(3, gamma, false);
        EXPECT_EQ(CompareWithMainDialog(expected), "");

        Main().Click(IDC_START);  // Stop
        EXPECT_EQ(Main().Text(IDC_START), "Start");
        EXPECT_EQ(g_nFrame, 0);
        Ticks(10);
        EXPECT_EQ(g_nFrame, 0);
        EXPECT_EQ(CompareWithMainDialog(expected), "");  // frozen

        Main().Click(IDC_START);  // Start again: empty strips, then frame 1
        expected = ExpectedPicture();
        EXPECT_EQ(CompareWithMainDialog(expected), "");
        Ticks(1);
        EXPECT_EQ(g_nFrame, 1);
        expected.Tick(1, gamma, false);
        EXPECT_EQ(CompareWithMainDialog(expected), "");
        Main().Press("Escape");
    });
    RunProgram(script);
}

TEST_F(ProgramTest, ErasingLeavesOnlyTheCurrentFrameOverIntactStrips) {
    for (int zl : {0, 117, 100000}) {
        SCOPED_TRACE(zl);
        StartOfProcess();
        Script script;
        script.Then([&] {
            StartWith(std::to_string(zl));
            Ticks(150);
            EXPECT_EQ(g_nFrame, 151);
            ExpectedPicture expected;
            expected.DrawFrame(151, GammaOf(zl));
            EXPECT_EQ(CompareWithMainDialog(expected), "");
            Main().Press("Escape");
        });
        RunProgram(script);
    }
}

TEST_F(ProgramTest, AccumulateKeepsTheTotalTraceAndFillsTheEnvelopeBand) {
    const double gamma = GammaOf(100);
    Script script;
    script.Then([&] {
        Main().ChooseMenu(ID_FILE_ACCUMULATE);
        StartWith("100");
        ExpectedPicture expected;
        for (int n = 2; n <= 41; ++n) {
            expected.Tick(n, gamma, true);
        }
        Ticks(40);
        EXPECT_EQ(g_nFrame, 41);
        EXPECT_EQ(CompareWithMainDialog(expected), "");

        // After many frames each column's blue band reaches the swing of the
        // standing wave there, 25 |1 + G e^(2iu)| rows either side of row 350,
        // which lies between 25 Vmin and 25 Vmax.
        Ticks(160);
        for (int x = 25; x <= 424; x += 7) {
            const double u = 4 * (x - 25) * 0.007853975;
            const double swing = 25 * std::abs(1.0 + gamma * std::polar(1.0, 2 * u));
            int top = 350, bottom = 350;
            for (int y = 300; y < 400; ++y) {
                if (Main().Pixel(x, y) == kBlue) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            EXPECT_NEAR(350 - top, swing, 1.5) << "column " << x;
            EXPECT_NEAR(bottom - 350, swing, 1.5) << "column " << x;
        }

        // The second Accumulate clears the band; the next tick shows one frame.
        Main().ChooseMenu(ID_FILE_ACCUMULATE);
        EXPECT_EQ(CompareWithMainDialog(ExpectedPicture()), "");
        Ticks(1);
        EXPECT_EQ(g_nFrame, 202);
        ExpectedPicture single;
        single.DrawFrame(202, gamma);
        EXPECT_EQ(CompareWithMainDialog(single), "");
        Main().Press("Escape");
    });
    RunProgram(script);
}

TEST_F(ProgramTest, TheCounterWrapsAfterFrame20002AndTheWrapErasesTheLastFrame) {
    for (bool accumulate : {false, true}) {
        SCOPED_TRACE(accumulate ? "accumulating" : "not accumulating");
        StartOfProcess();
        const double gamma = GammaOf(117);
        Script script;
        script.Then([&] {
            if (accumulate) {
                Main().ChooseMenu(ID_FILE_ACCUMULATE);
            }
            StartWith("117");
            g_nFrame = 20000;
            ExpectedPicture expected;
            Ticks(2);
            expected.Tick(20001, gamma, accumulate);
            expected.Tick(20002, gamma, accumulate);
            EXPECT_EQ(g_nFrame, 20002);
            EXPECT_EQ(CompareWithMainDialog(expected), "");

            Ticks(1);  // the wrap: frame 20002 erased, axes restored, nothing drawn
            EXPECT_EQ(g_nFrame, 1);
            expected.EraseFrame(20002, gamma, accumulate);
            expected.DrawAxes();
            EXPECT_EQ(CompareWithMainDialog(expected), "");

            Ticks(1);
            EXPECT_EQ(g_nFrame, 2);
            expected.Tick(2, gamma, accumulate);
            EXPECT_EQ(CompareWithMainDialog(expected), "");
            Main().Press("Escape");
        });
        RunProgram(script);
    }
}

TEST_F(ProgramTest, NegativeLoadsDrawOutsideTheStripsUnclamped) {
    for (int zl : {-76, -75, -50}) {
        SCOPED_TRACE(zl);
        StartOfProcess();
        const double gamma = GammaOf(zl);
        Script script;
        script.Then([&] {
            StartWith(std::to_string(zl));
            ExpectedPicture expected;
            for (int n = 2; n <= 6; ++n) {
                expected.Tick(n, gamma, false);
            }
            Ticks(5);
            EXPECT_EQ(g_nFrame, 6);
            EXPECT_EQ(CompareWithMainDialog(expected), "");
            if (zl == -75) {
                // Infinite: reflected and total lie on the client area's first
                // row, the blue over the magenta.
                for (int x = 25; x <= 424; ++x) {
                    ASSERT_EQ(Main().Pixel(x, 0), kBlue) << x;
                }
            }
            Main().Press("Escape");
        });
        RunProgram(script);
    }
}

TEST_F(ProgramTest, ResizingAndMinimisingChangeNothingOfTheStrips) {
    const double gamma = GammaOf(50);
    Script script;
    script.Then([&] {
        StartWith("50");
        Ticks(5);
        ExpectedPicture expected;
        for (int n = 2; n <= 6; ++n) {
            expected.Tick(n, gamma, false);
        }
        Main().ResizeClient(700, 600);
        Main().ResizeClient(491, 475);
        Main().Minimize();
        EXPECT_TRUE(Main().IsIconic());
        Main().Restore();
        EXPECT_EQ(CompareWithMainDialog(expected), "");

        Main().Minimize();
        Ticks(3);  // the ticks go on drawing while minimised
        Main().Restore();
        for (int n = 7; n <= 9; ++n) {
            expected.Tick(n, gamma, false);
        }
        EXPECT_EQ(CompareWithMainDialog(expected), "");

        // A smaller window cuts the strips off; once it is large again the
        // cut-off part comes back empty and the next tick completes the frame.
        Main().ResizeClient(200, 150);
        Main().ResizeClient(491, 475);
        Ticks(1);
        ExpectedPicture afterShrinking;
        afterShrinking.DrawFrame(10, gamma);
        EXPECT_EQ(CompareWithMainDialog(afterShrinking), "");
        Main().Press("Escape");
    });
    RunProgram(script);
}

}  // namespace
