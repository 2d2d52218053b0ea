#include <gtest/gtest.h>

#include "platform/testing/manual_clock.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

using namespace test_dialogs;
using platform::testing::Active;
using platform::testing::Clock;
using platform::testing::Script;

TEST(Smoke, DialogRunsAndEnds) {
    Resources resources;
    TestApp app;
    MainDialog dialog;
    INT_PTR result = 0;
    Script script;
    script.Then([&] {
        EXPECT_EQ(dialog.paints, 1);
        EXPECT_EQ(Active().Pixel(0, 0), RGB(0, 0, 0));
        EXPECT_EQ(Active().Pixel(5, 5), RGB(192, 192, 192));
        Active().Click(IDC_GO);
        dialog.SetTimer(1, 85, nullptr);
        Clock().Advance(170);
        EXPECT_EQ(dialog.timerTicks, 2);
        Active().Press("Escape");
    });
    script.Run([&] { result = dialog.DoModal(); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"paint", "go", "timer 1", "timer 1"}));
}
