// Event loops that are not the pump's own: Qt runs one for a context menu
// (QMenu::exec) inside the handling of an event. While it runs, the dialog's
// timer and paint messages are delivered as in the dialog's own loop, paint
// before timer; afterwards the dialog's loop goes on as before.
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

TEST(NestedLoops, AContextMenusLoopDeliversPaintThenTimer) {
    Resources resources;
    TestApp app;
    MainDialog dialog;
    Script script;
    script
        .Then([&] {
            dialog.SetTimer(7, 85, nullptr);
            dialog.log.clear();
            Active().ContextMenu(IDC_EDIT);  // returns once the menu has closed
            EXPECT_FALSE(Active().IsMenuOpen());
        })
        .Then([&] {
            ASSERT_TRUE(Active().IsMenuOpen());
            dialog.Invalidate(FALSE);
            Clock().Pass(84);  // not yet due
        })
        .Then([&] {
            EXPECT_EQ(dialog.log, (std::vector<std::string>{"paint"}));
            Clock().Pass(1);
        })
        .Then([&] {
            EXPECT_TRUE(Active().IsMenuOpen());
            EXPECT_EQ(dialog.log, (std::vector<std::string>{"paint", "timer 7"}));
            dialog.Invalidate(FALSE);
            Clock().Pass(170);  // two periods: one delivery, as in the dialog's loop
        })
        .Then([&] {
            EXPECT_EQ(dialog.log,
                      (std::vector<std::string>{"paint", "timer 7", "paint", "timer 7"}));
            Active().Press("Escape");  // closes the menu only
        })
        .Then([&] {
            EXPECT_FALSE(Active().IsMenuOpen());
            Clock().Advance(85);
            EXPECT_EQ(dialog.log.back(), "timer 7");
            EXPECT_EQ(dialog.timerTicks, 3);
            dialog.KillTimer(7);
            Active().Press("Escape");
        });
    script.Run([&] { dialog.DoModal(); });
    EXPECT_TRUE(script.Finished());
}

}  // namespace
