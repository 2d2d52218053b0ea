// Paint delivery and the kept client surface: paint before timer, erase and
// no-erase invalidation, the paint context's clip, and pixels that stay
// across hiding, minimising and resizing.
#include <gtest/gtest.h>

#include "platform/testing/manual_clock.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::Active;
using platform::testing::Clock;
using platform::testing::Script;

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Runs the tests' main dialog with `steps`, then ends it with Escape.
class Painting : public ::testing::Test {
protected:
    void Run(std::initializer_list<std::function<void()>> steps) {
        Script script;
        for (const auto& step : steps) {
            script.Then(step);
        }
        script.Then([] { Active().Press("Escape"); });
        script.Run([&] { dialog.DoModal(); });
    }

    // Draws a red pixel the way a tick does: a no-erase invalidation of the
    // whole client area, then a paint context of its own.
    void DrawRed(int x, int y) {
        dialog.Invalidate(FALSE);
        CPaintDC dc(&dialog);
        dc.SetPixel(x, y, kRed);
    }

    Resources resources;
    TestApp app;
    MainDialog dialog;
};

TEST_F(Painting, AWindowGetsItsPendingPaintBeforeItsNextTimer) {
    Run({[&] {
        dialog.SetTimer(7, 85, nullptr);
        dialog.log.clear();
        Clock().Advance(85);
        dialog.Invalidate(TRUE);
        Clock().Advance(85);
        dialog.Invalidate(FALSE);
        dialog.Invalidate(FALSE);
        Clock().Advance(170);
        dialog.KillTimer(7);
        Clock().Advance(850);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"timer 7", "paint", "timer 7", "paint",
                                                        "timer 7", "timer 7"}));
    }});
}

TEST_F(Painting, EraseInvalidationClearsToTheBackgroundAndNoEraseKeepsPixels) {
    Run({[&] {
        DrawRed(5, 5);
        dialog.Invalidate(FALSE);
        Active().Press("Shift");  // any event: the paint is delivered after it
        EXPECT_FALSE(dialog.paintErased);
        EXPECT_EQ(Active().Pixel(5, 5), kRed);
        dialog.Invalidate(FALSE);
        dialog.Invalidate(TRUE);  // an erase request sticks until the paint
        dialog.UpdateWindow();
        EXPECT_TRUE(dialog.paintErased);
        EXPECT_EQ(Active().Pixel(5, 5), kFace);
    }});
}

TEST_F(Painting, APaintContextReachesOnlyTheInvalidArea) {
    Run({[&] {
        const RECT area{10, 20, 30, 25};
        dialog.InvalidateRect(&area, TRUE);
        dialog.UpdateWindow();
        EXPECT_EQ(dialog.paintArea.left, 10);
        EXPECT_EQ(dialog.paintArea.bottom, 25);
        // The paint's frame around the client area reached only the area.
        EXPECT_EQ(Active().Pixel(0, 0), RGB(0, 0, 0));
        EXPECT_EQ(Active().Pixel(5, 5), kFace);
        {
            CPaintDC dc(&dialog);  // nothing invalid: it reaches nothing
            EXPECT_EQ(dc.SetPixel(12, 22, kRed), static_cast<COLORREF>(0xFFFFFFFF));
        }
        DrawRed(299, 243);
        EXPECT_EQ(Active().Pixel(299, 243), kRed);
    }});
}

TEST_F(Painting, AnOpenedPaintContextLeavesNoPaintPending) {
    Run({[&] {
        const int paints = dialog.paints;
        DrawRed(1, 1);
        dialog.SetTimer(1, 85, nullptr);
        Clock().Advance(85);
        dialog.KillTimer(1);
        EXPECT_EQ(dialog.paints, paints);
        EXPECT_EQ(Active().Pixel(1, 1), kRed);
    }});
}

TEST_F(Painting, KeptPixelsSurviveHidingMinimisingAndRestoring) {
    Run({[&] {
        DrawRed(50, 60);
        const int paints = dialog.paints;
        Active().Minimize();
        EXPECT_TRUE(Active().IsIconic());
        EXPECT_TRUE(dialog.IsIconic());
        Active().Restore();
        EXPECT_FALSE(dialog.IsIconic());
        dialog.ShowWindow(SW_HIDE);
        dialog.ShowWindow(SW_SHOW);
        Active().Press("Shift");
        EXPECT_EQ(dialog.paints, paints);
        EXPECT_EQ(Active().Pixel(50, 60), kRed);
    }});
}

TEST_F(Painting, GrowingPaintsOnlyTheNewAreaAndShrinkingDropsPixelsOutside) {
    Run({[&] {
        DrawRed(50, 60);
        const int paints = dialog.paints;
        Active().ResizeClient(kClientWidth + 20, kClientHeight);
        EXPECT_EQ(dialog.paints, paints + 1);
        EXPECT_TRUE(dialog.paintErased);
        EXPECT_EQ(dialog.paintArea.left, kClientWidth);
        EXPECT_EQ(dialog.paintArea.right, kClientWidth + 20);
        EXPECT_EQ(Active().Pixel(50, 60), kRed);

        Active().ResizeClient(40, 40);
        RECT client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(client.right, 40);
        dialog.Invalidate(FALSE);
        CPaintDC dc(&dialog);
        EXPECT_EQ(dc.SetPixel(50, 60, kRed), static_cast<COLORREF>(0xFFFFFFFF));
        EXPECT_EQ(dc.SetPixel(39, 39, kRed), kRed);
    }});
}

// Pens, figures and text drawn in the dialog's paint context reach the
// screen: what it shows of the client area is what the kept surface holds.
TEST_F(Painting, FiguresAndTextDrawnInAPaintReachTheScreen) {
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    Run({[&] {
        dialog.Invalidate(FALSE);
        {
            CPaintDC dc(&dialog);
            CPen dashed(PS_DASH, 2, kRed);
            CBrush blue(kBlue);
            CPen* pen = dc.SelectObject(&dashed);
            CBrush* brush = dc.SelectObject(&blue);
            // Below and right of the controls.
            dc.Ellipse(190, 130, 231, 171);
            const POINT arrow[] = {{240, 140}, {260, 150}, {240, 160}};
            dc.Polygon(arrow, 3);
            dc.SelectObject(pen);
            dc.SelectObject(brush);
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(kRed);
            dc.TextOut(190, 200, u8"Γ = 0.5∠30°");
        }
        EXPECT_EQ(Active().Pixel(210, 150), kBlue);  // inside the disc
        EXPECT_EQ(Active().Pixel(191, 150), kRed);   // its outline
        EXPECT_EQ(Active().Pixel(190, 205), kRed);   // the Γ's stem
        EXPECT_EQ(Active().Pixel(248, 150), kBlue);  // inside the arrow
        if (!Active().HasScreen()) {
            return;
        }
        const SIZE size = Active().ClientSize();
        const std::vector<COLORREF> screen = Active().ClientOnScreen();
        ASSERT_EQ(screen.size(), static_cast<std::size_t>(size.cx * size.cy));
        for (int y = 125; y < size.cy - 1; ++y) {
            for (int x = 185; x < size.cx - 1; ++x) {
                ASSERT_EQ(screen[static_cast<std::size_t>(y * size.cx + x)], Active().Pixel(x, y))
                    << x << "," << y;
            }
        }
    }});
}

}  // namespace
