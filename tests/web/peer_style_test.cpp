// The web backend's controls report their live style, WS_VISIBLE and
// WS_DISABLED as the program last set them, as the page was told them. Under
// Node, with a stand-in for the page layer (page_stand_in.js).
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include "platform/backend/dialog_peer.h"
#include "platform/core/dialog_windows.h"
#include "platform/framework/win_messages.h"
#include "platform/framework/win_styles.h"

// clang-format off
EM_JS(int, stand_in_enabled, (int win, int index), {
    return TarveloPage.state(win, index).enabled ? 1 : 0;
});
EM_JS(int, stand_in_visible, (int win, int index), {
    return TarveloPage.state(win, index).visible ? 1 : 0;
});
// clang-format on

namespace {

constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr platform::ControlTemplate kControls[] = {
    {platform::ControlClass::Button, 10, "Go", kButton, 0, 10, 10, 50, 14},
    {platform::ControlClass::Button, 11, "Two", kButton | WS_DISABLED, 0, 10, 30, 50, 14},
};
constexpr platform::DialogTemplate kDialog{
    0, false,    WS_POPUP | WS_CAPTION | DS_SETFONT, 0,        0, 0, 0, 100, 60,
    0, "Styles", {8, 0, false, 1, "MS Sans Serif"},  kControls};

TEST(WebControls, TheStyleIsWhatTheProgramLastSet) {
    HWND dialog = platform::CreateDialogWindow(kDialog, nullptr);
    ASSERT_NE(dialog, nullptr);
    platform::ControlPeer* go = dialog->Dialog().FindControl(10);
    platform::ControlPeer* two = dialog->Dialog().FindControl(11);
    // The page numbers its dialogs from 1, its controls in template order.
    constexpr int kWindow = 1;
    EXPECT_EQ(go->Style() & (WS_VISIBLE | WS_DISABLED), WS_VISIBLE);
    EXPECT_EQ(two->Style() & (WS_VISIBLE | WS_DISABLED), WS_VISIBLE | WS_DISABLED);
    EXPECT_EQ(stand_in_enabled(kWindow, 1), 0);

    go->SetEnabled(false);
    go->Show(SW_HIDE);
    EXPECT_EQ(go->Style() & (WS_VISIBLE | WS_DISABLED), WS_DISABLED);
    EXPECT_EQ(stand_in_enabled(kWindow, 0), 0);
    EXPECT_EQ(stand_in_visible(kWindow, 0), 0);
    two->SetEnabled(true);
    EXPECT_EQ(two->Style() & WS_DISABLED, 0u);
    EXPECT_EQ(stand_in_enabled(kWindow, 1), 1);
    go->Show(SW_SHOW);
    EXPECT_NE(go->Style() & WS_VISIBLE, 0u);
    EXPECT_EQ(stand_in_visible(kWindow, 0), 1);
    platform::DestroyDialogWindow(dialog);
}

}  // namespace
