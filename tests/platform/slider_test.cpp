// The slider: what the program sets (clamped, shown, and heard by no one),
// and what the user's keys and mouse do (heard as WM_HSCROLL, with the
// classic desktop's codes).
#include <gtest/gtest.h>

#include "control_dialog.h"
#include "platform/testing/window_driver.h"

namespace {

using namespace control_dialog;
using platform::testing::Active;
using Log = std::vector<std::string>;

TEST(Slider, TheProgramsSettingsAreTakenIntoTheRangeShownAndNotHeard) {
    InControlDialog([](ControlDialog& dialog) {
        CSliderCtrl& slider = dialog.Slider();
        EXPECT_EQ(slider.GetRangeMin(), 0);  // a new slider's
        EXPECT_EQ(slider.GetRangeMax(), 100);
        EXPECT_EQ(slider.GetLineSize(), 1);
        slider.SetRange(-5, 3);
        slider.SetPos(7);
        EXPECT_EQ(slider.GetPos(), 3);
        slider.SetPos(-9);
        EXPECT_EQ(slider.GetPos(), -5);
        slider.SetRangeMin(-2);  // pulls the position in with it
        EXPECT_EQ(slider.GetPos(), -2);
        EXPECT_EQ(slider.SetLineSize(2), 1);
        EXPECT_EQ(slider.SetPageSize(4), 20);
        EXPECT_EQ(slider.GetPageSize(), 4);
        // Two 16-bit halves, each unsigned.
        slider.SendMessage(TBM_SETRANGE, TRUE, MAKELPARAM(10, 40000));
        EXPECT_EQ(slider.GetRangeMin(), 10);
        EXPECT_EQ(slider.GetRangeMax(), 40000);
        EXPECT_EQ(slider.GetPos(), 10);
        slider.SetRange(0, 399);
        slider.SetTicFreq(50);
        dialog.SendDlgItemMessage(IDC_SLIDER, TBM_SETPOS, TRUE, 125);
        const auto shown = Active().SliderShown(IDC_SLIDER);
        EXPECT_EQ(shown.min, 0);
        EXPECT_EQ(shown.max, 399);
        EXPECT_EQ(shown.pos, 125);
        EXPECT_EQ(dialog.log, Log{});
    });
}

TEST(Slider, EachKeyIsAStepHeardWithItsCodeAndTheEndOfTheTrack) {
    struct Case {
        const char* key;
        int from;
        const char* code;  // its TB_ code
        int to;
    };
    // Line 1, page 10, range 0 to 100. Up and Left go toward the minimum.
    const Case cases[] = {
        {"Right", 50, "1", 51}, {"Down", 50, "1", 51},      {"Left", 50, "0", 49},
        {"Up", 50, "0", 49},    {"PageDown", 50, "3", 60},  {"PageUp", 50, "2", 40},
        {"PageUp", 4, "2", 0},  {"PageDown", 95, "3", 100}, {"Home", 50, "6", 0},
        {"End", 50, "7", 100},  {"Right", 100, "1", 100},
    };
    InControlDialog([&](ControlDialog& dialog) {
        dialog.Slider().SetPageSize(10);
        dialog.GetDlgItem(IDC_SLIDER)->SetFocus();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.from));
            dialog.Slider().SetPos(c.from);
            dialog.TakeLog();
            Active().Press(c.key);
            EXPECT_EQ(dialog.TakeLog(),
                      (Log{std::string("hscroll ") + c.code + " 0", "hscroll 8 0"}));
            EXPECT_EQ(dialog.Slider().GetPos(), c.to);
            EXPECT_EQ(Active().SliderShown(IDC_SLIDER).pos, c.to);
        }
    });
}

TEST(Slider, TheMouseDragsTheThumbOrPagesTowardAClickInTheChannel) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.Slider().SetRange(0, 20);
        dialog.Slider().SetPageSize(5);
        dialog.Slider().SetPos(4);
        Active().DragSlider(IDC_SLIDER, 16);
        Log log = dialog.TakeLog();
        ASSERT_GE(log.size(), 3u);
        // The thumb is heard wherever it goes, then where it was let go.
        for (std::size_t i = 0; i + 2 < log.size(); ++i) {
            EXPECT_EQ(log[i].rfind("hscroll 5 ", 0), 0u) << log[i];
        }
        EXPECT_EQ(log[log.size() - 3], "hscroll 5 16");
        EXPECT_EQ(log[log.size() - 2], "hscroll 4 16");
        EXPECT_EQ(log.back(), "hscroll 8 0");
        EXPECT_EQ(dialog.Slider().GetPos(), 16);
        EXPECT_EQ(Active().FocusedId(), IDC_SLIDER);

        Active().ClickSlider(IDC_SLIDER, 2);
        EXPECT_EQ(dialog.TakeLog(), (Log{"hscroll 2 0", "hscroll 8 0"}));
        EXPECT_EQ(dialog.Slider().GetPos(), 11);
        Active().ClickSlider(IDC_SLIDER, 20);
        EXPECT_EQ(dialog.TakeLog(), (Log{"hscroll 3 0", "hscroll 8 0"}));
        EXPECT_EQ(dialog.Slider().GetPos(), 16);
    });
}

TEST(Slider, TabReachesItAndADisabledSliderTakesNothing) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.GetDlgItem(IDOK)->SetFocus();
        Active().Press("Tab");
        EXPECT_EQ(Active().FocusedId(), IDC_SLIDER);
        dialog.GetDlgItem(IDC_SLIDER)->EnableWindow(FALSE);
        dialog.Slider().SetPos(50);
        dialog.TakeLog();
        Active().Press("Right");
        Active().DragSlider(IDC_SLIDER, 90);
        EXPECT_EQ(dialog.TakeLog(), Log{});
        EXPECT_EQ(dialog.Slider().GetPos(), 50);
    });
}

}  // namespace
