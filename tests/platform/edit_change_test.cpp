// An edit box tells its dialog of every change of its text, EN_CHANGE, when
// the user types or pastes and when the program sets it; never when only
// the caret moves.
#include <gtest/gtest.h>

#include "control_dialog.h"
#include "platform/testing/window_driver.h"

namespace {

using namespace control_dialog;
using platform::testing::Active;
using Log = std::vector<std::string>;

TEST(EditChange, EveryChangeOfTheTextIsHeardAndNothingElse) {
    InControlDialog([](ControlDialog& dialog) {
        Active().Type(IDC_BOX, "ab");
        EXPECT_EQ(dialog.TakeLog(), (Log{"change a", "change ab"}));
        Active().Press("Left");
        Active().Press("Home");
        Active().Press("Backspace");  // at the start: nothing to delete
        EXPECT_EQ(dialog.TakeLog(), Log{});
        Active().Press("Delete");
        EXPECT_EQ(dialog.TakeLog(), Log{"change b"});
        Active().Paste(IDC_BOX, "75");
        EXPECT_EQ(dialog.TakeLog(), Log{"change 75"});
        Active().PasteUtf8(IDC_BOX, "j75 \u03A9");
        EXPECT_EQ(dialog.TakeLog(), Log{"change j75 ?"});
    });
}

TEST(EditChange, TheProgramsTextIsHeardToo) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.SetDlgItemText(IDC_BOX, "117");
        dialog.GetDlgItem(IDC_BOX)->SetWindowText(u8"117");  // the same text again
        EXPECT_EQ(dialog.TakeLog(), (Log{"change 117", "change 117"}));
        // Not a box: a label's text is nothing to hear.
        dialog.SetDlgItemText(IDC_TEXT, "Other");
        EXPECT_EQ(dialog.TakeLog(), Log{});
    });
}

}  // namespace
