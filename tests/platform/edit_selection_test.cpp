// An edit box's selection as the program sets and reads it (CEdit::SetSel,
// GetSel), and GotoDlgCtrl, which focuses a box with all of its text
// selected, as Tab does, so that typing replaces it.
#include <gtest/gtest.h>

#include "control_dialog.h"
#include "platform/testing/window_driver.h"

namespace {

using namespace control_dialog;
using platform::testing::Active;
using Log = std::vector<std::string>;

CEdit& Box(ControlDialog& dialog) {
    return *static_cast<CEdit*>(dialog.GetDlgItem(IDC_BOX));
}

std::pair<int, int> Sel(ControlDialog& dialog) {
    int start = -2;
    int end = -2;
    Box(dialog).GetSel(start, end);
    return {start, end};
}

TEST(EditSelection, GotoDlgCtrlSelectsTheWholeTextSoThatTypingReplacesIt) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.SetDlgItemText(IDC_BOX, "117");
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_SLIDER));
        EXPECT_EQ(Active().FocusedId(), IDC_SLIDER);
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_BOX));
        EXPECT_EQ(Active().FocusedId(), IDC_BOX);
        EXPECT_EQ(Sel(dialog), std::make_pair(0, 3));
        dialog.TakeLog();
        Active().Press("2");
        EXPECT_EQ(Active().Text(IDC_BOX), "2");
        EXPECT_EQ(dialog.TakeLog(), Log{"change 2"});
    });
}

TEST(EditSelection, SetSelTakesItsEndsIntoTheTextAndTheCaretToTheEnd) {
    struct Case {
        const char* name;
        int start, end;
        std::pair<int, int> sel;
        const char* typed;  // after "9" was typed
    };
    const Case cases[] = {
        {"a range", 1, 3, {1, 3}, "a9de"},
        {"ends either way round", 3, 1, {1, 3}, "a9de"},
        {"0 and -1: all of it", 0, -1, {0, 5}, "9"},
        {"an end beyond the text is its end", 2, 99, {2, 5}, "ab9"},
        {"a start beyond the text too", 99, 99, {5, 5}, "abcde9"},
        {"an empty range is the caret", 2, 2, {2, 2}, "ab9cde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InControlDialog([&](ControlDialog& dialog) {
            dialog.SetDlgItemText(IDC_BOX, "abcde");
            dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_BOX));
            Box(dialog).SetSel(c.start, c.end);
            EXPECT_EQ(Sel(dialog), c.sel);
            Active().Press("9");
            EXPECT_EQ(Active().Text(IDC_BOX), c.typed);
        });
    }
}

TEST(EditSelection, AStartOfMinusOneSelectsNothingAndLeavesTheCaret) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.SetDlgItemText(IDC_BOX, "abcde");
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_BOX));
        Box(dialog).SetSel(1, 3);
        Box(dialog).SetSel(-1, 0);
        EXPECT_EQ(Sel(dialog), std::make_pair(3, 3));
        Active().Press("9");
        EXPECT_EQ(Active().Text(IDC_BOX), "abc9de");
    });
}

// Beyond the code page the ends count UTF-16 units, as the wide control
// does; an end inside a surrogate pair goes before it.
TEST(EditSelection, EndsCountUtf16UnitsAndStayOffHalfCharacters) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.GetDlgItem(IDC_BOX)->SetWindowText(u8"a\U0001F600b");
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_BOX));
        EXPECT_EQ(Sel(dialog), std::make_pair(0, 4));
        Box(dialog).SetSel(3, 4);
        EXPECT_EQ(Sel(dialog), std::make_pair(3, 4));
        Box(dialog).SetSel(2, 3);
        EXPECT_EQ(Sel(dialog), std::make_pair(1, 3));
        Active().Press("9");
        EXPECT_EQ(Active().Text(IDC_BOX), "a9b");
    });
}

}  // namespace
