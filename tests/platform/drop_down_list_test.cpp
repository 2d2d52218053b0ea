// The drop-down list: what the program fills and chooses (shown, heard by no
// one), and the user's choice by keys and by the mouse (CBN_SELCHANGE, and
// CBN_DROPDOWN and CBN_CLOSEUP around an open list).
#include <gtest/gtest.h>

#include <set>

#include "control_dialog.h"
#include "platform/testing/window_driver.h"

namespace {

using namespace control_dialog;
using platform::testing::Active;
using Log = std::vector<std::string>;

// A choice from the open list: the list opens, then the choice and the
// closing come in either order, as on a classic desktop.
void ExpectChoice(const Log& log, const std::string& choice) {
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "dropdown");
    const std::multiset<std::string> rest(log.begin() + 1, log.end());
    const std::multiset<std::string> expected = choice.empty()
                                                    ? std::multiset<std::string>{"closeup"}
                                                    : std::multiset<std::string>{choice, "closeup"};
    EXPECT_EQ(rest, expected);
}

void Fill(CComboBox& list) {
    list.ResetContent();
    for (const char8_t* item : {u8"short", u8"open", u8"matched", u8"75 + j75 Ω"}) {
        list.AddString(item);
    }
}

TEST(DropDownList, TheProgramsItemsAndChoiceAreShownAndNotHeard) {
    InControlDialog([](ControlDialog& dialog) {
        CComboBox& list = dialog.List();
        EXPECT_EQ(list.GetCurSel(), CB_ERR);
        EXPECT_EQ(list.AddString("25 \xA6"), 0);  // Windows-1252: a broken bar
        EXPECT_EQ(list.AddString(u8"75 + j75 Ω"), 1);
        EXPECT_EQ(list.GetCount(), 2);
        // Windows-1252 has no omega: it reads back as '?', one character.
        EXPECT_EQ(list.GetLBTextLen(1), 10);
        char buffer[16];
        EXPECT_EQ(list.GetLBText(1, buffer), 10);
        EXPECT_STREQ(buffer, "75 + j75 ?");
        std::u8string unicode;
        list.GetLBText(1, unicode);
        EXPECT_EQ(std::string(unicode.begin(), unicode.end()), "75 + j75 \u03A9");
        std::string first;
        list.GetLBText(0, first);
        EXPECT_EQ(first, "25 \xA6");
        EXPECT_EQ(list.GetLBTextLen(2), CB_ERR);
        EXPECT_EQ(list.GetLBText(2, buffer), CB_ERR);

        EXPECT_EQ(list.SetCurSel(1), 1);
        EXPECT_EQ(list.GetCurSel(), 1);
        EXPECT_EQ(Active().ItemsShown(IDC_LIST), (Log{"25 \u00A6", "75 + j75 \u03A9"}));
        EXPECT_EQ(Active().SelectionShown(IDC_LIST), 1);
        // An index the list does not have chooses nothing.
        EXPECT_EQ(list.SetCurSel(2), CB_ERR);
        EXPECT_EQ(list.GetCurSel(), CB_ERR);
        EXPECT_EQ(Active().SelectionShown(IDC_LIST), -1);
        list.SetCurSel(0);
        list.ResetContent();
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(list.GetCurSel(), CB_ERR);
        EXPECT_EQ(Active().ItemsShown(IDC_LIST), Log{});
        EXPECT_EQ(
            dialog.SendDlgItemMessage(IDC_LIST, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("again")),
            0);
        EXPECT_EQ(Active().ItemsShown(IDC_LIST), Log{"again"});
        EXPECT_EQ(dialog.log, Log{});
    });
}

TEST(DropDownList, TheArrowsChooseTheNextItemWhileItIsClosed) {
    InControlDialog([](ControlDialog& dialog) {
        Fill(dialog.List());
        dialog.List().SetCurSel(0);
        dialog.GetDlgItem(IDC_LIST)->SetFocus();
        dialog.TakeLog();
        Active().Press("Down");
        Active().Press("Down");
        Active().Press("Up");
        Active().Press("End");
        Active().Press("Down");  // already the last: no change, nothing heard
        Active().Press("Home");
        EXPECT_EQ(dialog.TakeLog(),
                  (Log{"selchange 1", "selchange 2", "selchange 1", "selchange 3", "selchange 0"}));
        EXPECT_EQ(Active().SelectionShown(IDC_LIST), 0);
    });
}

TEST(DropDownList, AnOpenListHasTheKeysUntilEnterChoosesOrEscapeLeavesIt) {
    InControlDialog([](ControlDialog& dialog) {
        Fill(dialog.List());
        dialog.List().SetCurSel(0);
        dialog.GetDlgItem(IDC_LIST)->SetFocus();
        dialog.TakeLog();
        Active().Press("Alt+Down");
        EXPECT_EQ(dialog.List().GetDroppedState(), TRUE);
        Active().Press("Down");
        Active().Press("Down");
        Active().Press("Enter");  // chooses, and does not press OK
        ExpectChoice(dialog.TakeLog(), "selchange 2");
        EXPECT_EQ(dialog.List().GetDroppedState(), FALSE);
        EXPECT_EQ(dialog.List().GetCurSel(), 2);

        Active().Press("F4");
        Active().Press("Up");
        Active().Press("Escape");  // leaves the choice, and does not cancel
        EXPECT_EQ(dialog.TakeLog(), (Log{"dropdown", "closeup"}));
        EXPECT_EQ(dialog.List().GetCurSel(), 2);
        Active().Press("Enter");  // a closed list's Enter is the dialog's
        EXPECT_EQ(dialog.TakeLog(), Log{"ok"});
    });
}

TEST(DropDownList, TheMouseChoosesAnItemOfTheOpenList) {
    InControlDialog([](ControlDialog& dialog) {
        Fill(dialog.List());
        dialog.TakeLog();
        Active().ChooseItem(IDC_LIST, 3);
        ExpectChoice(dialog.TakeLog(), "selchange 3");
        EXPECT_EQ(Active().FocusedId(), IDC_LIST);
        Active().ChooseItem(IDC_LIST, 3);  // the same again: no change
        ExpectChoice(dialog.TakeLog(), "");
        EXPECT_EQ(dialog.List().GetCurSel(), 3);
    });
}

}  // namespace
