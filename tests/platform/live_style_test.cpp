// A window's style as the framework reads it follows what the program did to
// the window: WS_VISIBLE and WS_DISABLED as they are now, not as the template
// had them. The dialog's first focus depends on it.
#include <gtest/gtest.h>

#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::Active;
using platform::testing::Script;

// Takes away the first two tab stops as it opens: Go is disabled, the box hidden.
class WithoutTheFirstStops : public MainDialog {
protected:
    BOOL OnInitDialog() override {
        GetDlgItem(IDC_GO)->EnableWindow(FALSE);
        GetDlgItem(IDC_EDIT)->ShowWindow(SW_HIDE);
        return MainDialog::OnInitDialog();
    }
};

TEST(LiveStyle, TheFirstFocusSkipsWhatOnInitDialogDisabledOrHid) {
    Resources resources;
    TestApp app;
    WithoutTheFirstStops dialog;
    app.m_pMainWnd = &dialog;
    Script script;
    script.Then([&] {
        EXPECT_EQ(Active().FocusedId(), IDC_TWO);
        Active().Press("Escape");
    });
    script.Run([&] { dialog.DoModal(); });
}

TEST(LiveStyle, EnablingAndShowingChangeTheStyleBits) {
    InMainDialog([](MainDialog& dialog) {
        CWnd* go = dialog.GetDlgItem(IDC_GO);
        const DWORD original = go->GetStyle();
        EXPECT_EQ(original & (WS_VISIBLE | WS_DISABLED | WS_TABSTOP), WS_VISIBLE | WS_TABSTOP);
        go->EnableWindow(FALSE);
        EXPECT_EQ(go->GetStyle(), original | WS_DISABLED);
        go->ShowWindow(SW_HIDE);
        EXPECT_EQ(go->GetStyle(), (original | WS_DISABLED) & ~WS_VISIBLE);
        go->EnableWindow(TRUE);
        go->ShowWindow(SW_SHOW);
        EXPECT_EQ(go->GetStyle(), original);
        // A control keeps its own bits while its dialog takes no input.
        dialog.EnableWindow(FALSE);
        EXPECT_EQ(go->GetStyle(), original);
        EXPECT_NE(dialog.GetStyle() & WS_DISABLED, 0u);
        dialog.EnableWindow(TRUE);
        EXPECT_EQ(dialog.GetStyle() & WS_DISABLED, 0u);
    });
}

}  // namespace
