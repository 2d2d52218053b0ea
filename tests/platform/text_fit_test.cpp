// The dialog font that stands in for the template's fits every label in its
// box, as the template's font would.
#include <gtest/gtest.h>

#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::Active;
using platform::testing::Script;

TEST(TextFit, EveryLabelOfTheMainDialogFitsItsBox) {
    Resources resources;
    TestApp app;
    MainDialog dialog;
    app.m_pMainWnd = &dialog;
    Script script;
    script.Then([&] {
        EXPECT_TRUE(Active().TextsThatDoNotFit().empty());
        Active().Press("Escape");
    });
    script.Run([&] { dialog.DoModal(); });
}

}  // namespace
