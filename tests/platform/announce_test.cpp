// CWnd::Announce on a dialog of the tests' own: what assistive technology is
// shown, read through Qt's accessibility as the screen reader's bridge reads
// it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/accessibility_view.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::AccessibleNode;
using platform::testing::AccessibleTree;
using platform::testing::Main;
using platform::testing::Script;

// The names of the dialog's notifications, in tree order.
std::vector<std::string> Notifications() {
    std::vector<std::string> names;
    for (const AccessibleNode& node : AccessibleTree(Main().Handle())) {
        if (node.role == "notification") {
            names.push_back(node.name);
        }
    }
    return names;
}

// One notification, there from the first announcement on, holding the
// latest; a control's announcement is its dialog's, and an empty text says
// nothing new. Its text crosses as Windows-1252, like window texts.
TEST(Announce, TheDialogHasOneNotificationWithTheLatestText) {
    Resources resources;
    TestApp app;
    MainDialog dialog;
    app.m_pMainWnd = &dialog;
    Script script;
    script.Then([&] {
        EXPECT_EQ(Notifications(), std::vector<std::string>{});
        dialog.Announce("Started.");
        EXPECT_EQ(Notifications(), std::vector<std::string>{"Started."});
        dialog.GetDlgItem(IDC_GO)->Announce("Stopped at 5 \x80.");
        EXPECT_EQ(Notifications(), std::vector<std::string>{"Stopped at 5 \xE2\x82\xAC."});
        dialog.Announce("");
        dialog.Announce(nullptr);
        EXPECT_EQ(Notifications(), std::vector<std::string>{"Stopped at 5 \xE2\x82\xAC."});
        Main().Press("Escape");
    });
    script.Run([&] { dialog.DoModal(); });
}

}  // namespace
