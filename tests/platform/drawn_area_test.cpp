// A drawn area: a part of the client area that the program draws, which
// takes the focus in template order, tells the dialog when it takes and loses
// it, hands it its keys and its mouse, and is the picture that its accessible
// region describes.
#include <gtest/gtest.h>

#include "control_dialog.h"
#include "platform/testing/window_driver.h"

namespace {

using namespace control_dialog;
using platform::testing::Active;
using Log = std::vector<std::string>;

TEST(DrawnArea, TabReachesItAndItsFocusIsHeard) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.GetDlgItem(IDC_BOX)->SetFocus();
        Active().Press("Tab");
        EXPECT_EQ(Active().FocusedId(), IDC_AREA);
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_AREA));
        Active().Press("Tab");
        EXPECT_EQ(Active().FocusedId(), IDOK);
        Active().Press("Shift+Tab");
        EXPECT_EQ(dialog.TakeLog(), (Log{"setfocus", "killfocus", "setfocus"}));
    });
}

TEST(DrawnArea, TheDialogHearsTheKeysADrawnAreaTakesAndOnlyThose) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.GetDlgItem(IDC_AREA)->SetFocus();
        dialog.TakeLog();
        const std::pair<const char*, UINT> keys[] = {
            {"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Up", VK_UP},        {"Down", VK_DOWN},
            {"Home", VK_HOME}, {"End", VK_END},     {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT},
        };
        for (const auto& [key, vk] : keys) {
            Active().Press(key);
            EXPECT_EQ(dialog.TakeLog(),
                      (Log{"keydown " + std::to_string(vk) + " x1", "keyup " + std::to_string(vk)}))
                << key;
        }
        Active().Press("A");
        Active().Press("Space");
        EXPECT_EQ(dialog.TakeLog(), Log{});
        Active().Press("Enter");  // the dialog's keyboard's
        EXPECT_EQ(dialog.TakeLog(), Log{"ok"});
    });
}

TEST(DrawnArea, APressTakesTheFocusAndTheMouseIsTheClientAreas) {
    InControlDialog([](ControlDialog& dialog) {
        const POINT inside{kAreaRect.left + 7, kAreaRect.top + 9};
        Active().MoveMouse(inside);
        EXPECT_EQ(dialog.TakeLog(), Log{"move 0 18,123"});
        Active().ClickClient(inside);
        EXPECT_EQ(Active().FocusedId(), IDC_AREA);
        EXPECT_EQ(dialog.TakeLog(), (Log{"setfocus", "down 1 18,123", "up 0 18,123"}));
        EXPECT_EQ(Active().ControlRect(IDC_AREA).left, kAreaRect.left);
        EXPECT_EQ(Active().ControlRect(IDC_AREA).bottom, kAreaRect.bottom);
    });
}

}  // namespace
