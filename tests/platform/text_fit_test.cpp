// The dialog font that stands in for the template's fits every label in its
// box, as the template's font would.
#include <gtest/gtest.h>

#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::Active;

TEST(TextFit, EveryLabelOfTheMainDialogFitsItsBox) {
    InMainDialog([](MainDialog&) { EXPECT_TRUE(Active().TextsThatDoNotFit().empty()); });
}

}  // namespace
