// The load impedance box's context menu runs an event loop of Qt's own while
// it is open; the animation goes on meanwhile, on the surface and on screen.
#include "model/line_parameters.h"
#include "program_fixture.h"

namespace {

TEST_F(ProgramTest, TheAnimationGoesOnWhileTheEditBoxsContextMenuIsOpen) {
    const double gamma = ComputeLineParameters(100).dGamma;
    ExpectedPicture expected;
    Script script;
    script
        .Then([&] {
            StartWith("100");
            Ticks(1);
            expected.Tick(2, gamma, false);
            Main().ContextMenu(IDC_LOAD_IMPEDANCE);  // returns once the menu has closed
        })
        .Then([&] {
            ASSERT_TRUE(Main().IsMenuOpen());
            platform::testing::Clock().Pass(85);  // the menu's loop delivers the tick
        })
        .Then([&] {
            EXPECT_TRUE(Main().IsMenuOpen());
            EXPECT_EQ(g_nFrame, 3);
            expected.Tick(3, gamma, false);
            EXPECT_EQ(CompareWithMainDialog(expected), "");
            EXPECT_EQ(CompareScreenWithMainDialog(expected), "");
            Main().Press("Escape");  // closes the menu, not the dialog
        })
        .Then([&] {
            EXPECT_FALSE(Main().IsMenuOpen());
            Ticks(1);
            EXPECT_EQ(g_nFrame, 4);
            expected.Tick(4, gamma, false);
            EXPECT_EQ(CompareScreenWithMainDialog(expected), "");
            Main().Press("Escape");
        });
    EXPECT_EQ(RunProgram(script), 0);
}

}  // namespace
