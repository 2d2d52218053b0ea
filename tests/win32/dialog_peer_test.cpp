// The Windows backend's dialogs as the framework sees them: a peer whose
// native window is complete before it tells the peer anything, and the live
// style of the system's own windows.
#include <gtest/gtest.h>

#include "native_probe.h"
#include "platform/core/backend_session.h"
#include "platform/core/dialog_windows.h"
#include "platform/framework/CDialog.h"
#include "platform/framework/resources.h"
#include "platform/framework/win_styles.h"
#include "platform/testing/script.h"
#include "platform/win32/control_peer.h"
#include "platform/win32/dialog_peer.h"
#include "platform/win32/native_dialog.h"
#include "res/resource.h"

namespace {

using platform::win32::ControlPeer;
using platform::win32::DialogPeer;

void* NativeOf(HWND dialog) {
    return dynamic_cast<DialogPeer*>(dialog)->Native().Window();
}

void* NativeOf(HWND dialog, int id) {
    return dynamic_cast<ControlPeer*>(dialog->Dialog().FindControl(id))->Native();
}

// A dialog narrower than its menu bar, whose items wrap onto a second line:
// the first guess of the frame's size is off, and the window corrects it
// while it is being made, sending WM_SIZE as it does.
constexpr platform::MenuItemTemplate kPopup[] = {{"&Item", 40001, MF_END}};
constexpr platform::MenuItemTemplate kBar[] = {
    {"&First menu", 0, MF_POPUP, kPopup},          {"&Second menu", 0, MF_POPUP, kPopup},
    {"&Third menu", 0, MF_POPUP, kPopup},          {"F&ourth menu", 0, MF_POPUP, kPopup},
    {"Fift&h menu", 0, MF_POPUP | MF_END, kPopup},
};
constexpr platform::MenuTemplate kMenus[] = {{300, kBar}};
constexpr platform::DialogTemplate kNarrow{
    0,   false,    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
    0,   0,        0,
    0,   60,       40,
    300, "Narrow", {8, 0, false, 1, "MS Sans Serif"},
    {}};
const platform::ResourceModule kModule{{}, kMenus, {}, {}, nullptr};

TEST(DialogPeer, AMenuBarThatWrapsLeavesTheClientAreaAtTheTemplatesSize) {
    const platform::ResourceModule* previous = platform::SetResourceModule(&kModule);
    HWND dialog = platform::CreateDialogWindow(kNarrow, nullptr);
    platform::SetResourceModule(previous);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(probe::ClientRect(NativeOf(dialog)), (probe::Rect{0, 0, 90, 65}));
    EXPECT_EQ(dialog->ClientSize().cx, 90);
    EXPECT_EQ(dialog->ClientSize().cy, 65);
    platform::DestroyDialogWindow(dialog);
}

// The style the framework reads of a control is its window's own: the dialog
// chooses its first focus by it.
TEST(DialogPeer, AControlsStyleIsItsWindowsAsItIsNow) {
    const platform::DialogTemplate* wave = platform::FindDialogTemplate(IDD_WAVE_DIALOG);
    ASSERT_NE(wave, nullptr);
    HWND dialog = platform::CreateDialogWindow(*wave, nullptr);
    ASSERT_NE(dialog, nullptr);
    platform::ControlPeer* start = dialog->Dialog().FindControl(IDC_START);
    const DWORD original = start->Style();
    EXPECT_EQ(original & (WS_VISIBLE | WS_DISABLED), WS_VISIBLE);
    start->SetEnabled(false);
    EXPECT_TRUE(probe::HasDisabledStyle(NativeOf(dialog, IDC_START)));
    EXPECT_EQ(start->Style(), original | WS_DISABLED);
    start->Show(SW_HIDE);
    EXPECT_FALSE(probe::HasVisibleStyle(NativeOf(dialog, IDC_START)));
    EXPECT_EQ(start->Style(), (original | WS_DISABLED) & ~WS_VISIBLE);
    start->SetEnabled(true);
    start->Show(SW_SHOW);
    EXPECT_EQ(start->Style(), original);
    // Shown itself, whether or not its dialog is: the dialog is still hidden.
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(start->IsShown());
    platform::DestroyDialogWindow(dialog);
}

// Hides the first tab stop as it opens.
class WithoutStart : public CDialog {
public:
    WithoutStart() : CDialog(IDD_WAVE_DIALOG) {}
    int focused = 0;

protected:
    BOOL OnInitDialog() override {
        GetDlgItem(IDC_START)->ShowWindow(SW_HIDE);
        return CDialog::OnInitDialog();
    }
};

TEST(DialogPeer, TheFirstFocusSkipsAControlHiddenAsTheDialogOpens) {
    int argc = 1;
    char name[] = "win32_backend_tests";
    char* argv[] = {name, nullptr};
    platform::BackendSession session(argc, argv, platform::SessionOptions{}, nullptr);
    WithoutStart dialog;
    platform::testing::Script script;
    script.Then([&] {
        CWnd* focus = CWnd::GetFocus();
        dialog.focused = focus == nullptr ? 0 : focus->GetDlgCtrlID();
        dialog.EndDialog(IDCANCEL);
    });
    script.Run([&] { dialog.DoModal(); });
    EXPECT_EQ(dialog.focused, IDC_LOAD_IMPEDANCE);
}

}  // namespace
