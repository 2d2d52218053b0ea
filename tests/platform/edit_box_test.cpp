// The dialogs' edit box: editing keys and selections, the clipboard, undo,
// focus by Tab, characters beyond the code page, and a megabyte of text.
#include <gtest/gtest.h>

#include <functional>

#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::Active;
using platform::testing::Script;

// Each step is a key chord, or "=text" to type text into the edit box.
void Do(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        if (step.starts_with('=')) {
            Active().Type(IDC_EDIT, step.substr(1));
        } else {
            Active().Press(step);
        }
    }
}

std::string EditText() {
    return Active().Text(IDC_EDIT);
}

TEST(EditBox, KeysEditTheTextAndTheSelection) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::string text;
    };
    const Case cases[] = {
        {"typing replaces the selection", {"=hello", "Home", "Shift+Right", "=J"}, "Jello"},
        {"Left and Right without Shift collapse a selection to its edges",
         {"=hello", "Shift+Left", "Shift+Left", "Left", "=X", "Home", "Shift+Right", "Right", "=Y"},
         "hYelXlo"},
        {"Shift+Home and Shift+End select to the ends",
         {"=abc def", "Left", "Left", "Shift+Home", "Delete", "End", "Left", "Shift+End", "=!"},
         "e!"},
        {"Backspace and Delete take a character on each side",
         {"=abcd", "Left", "Left", "Backspace", "Delete"},
         "ad"},
        {"Backspace at the start and Delete at the end do nothing",
         {"=ab", "Delete", "Home", "Backspace", "=<", "End", "Delete", "=>"},
         "<ab>"},
        {"Backspace and Delete take a selection only",
         {"=abcdef", "Shift+Left", "Shift+Left", "Backspace", "Home", "Shift+Right", "Delete"},
         "bcd"},
        {"Ctrl+A selects everything", {"=abc", "Left", "Ctrl+A", "=z"}, "z"},
        {"Ctrl+Left and Ctrl+Right go to the starts of words",
         {"=one two  three", "Ctrl+Left", "Ctrl+Left", "=<", "Ctrl+Right", "=>"},
         "one <two  >three"},
        {"with Shift they select by words",
         {"=one two three", "Ctrl+Shift+Left", "Delete", "Home", "Ctrl+Shift+Right", "Backspace"},
         "two "},
        {"Ctrl keys type nothing", {"=ab", "Ctrl+B", "Ctrl+Backspace", "Ctrl+Delete"}, "ab"},
        {"Ctrl+C copies and Ctrl+V pastes",
         {"=ab", "Ctrl+A", "Ctrl+C", "End", "Ctrl+V", "Ctrl+V"},
         "ababab"},
        {"Ctrl+Insert copies and Shift+Insert pastes",
         {"=ab", "Shift+Home", "Ctrl+Insert", "Home", "Shift+Insert"},
         "abab"},
        {"Ctrl+X and Shift+Delete cut",
         {"=abc", "Shift+Left", "Ctrl+X", "Home", "Ctrl+V", "End", "Shift+Left", "Shift+Delete",
          "Home", "Shift+Insert"},
         "bca"},
        {"cutting or copying nothing leaves the clipboard as it was",
         {"=ab", "Ctrl+A", "Ctrl+C", "End", "Ctrl+X", "Ctrl+C", "Ctrl+V"},
         "abab"},
        {"Ctrl+Z undoes a run of typing", {"=ab", "Left", "=xy", "Ctrl+Z"}, "ab"},
        {"a second Ctrl+Z redoes it", {"=ab", "Left", "=xy", "Ctrl+Z", "Ctrl+Z"}, "axyb"},
        {"an undo brings deleted text back selected",
         {"=abc", "Home", "Delete", "Delete", "Ctrl+Z", "=X"},
         "Xc"},
        {"a paste undoes on its own", {"=ab", "Ctrl+A", "Ctrl+C", "=z", "Ctrl+V", "Ctrl+Z"}, "z"},
        {"Alt+Backspace undoes too, here a run of Backspaces",
         {"=abc", "Backspace", "Backspace", "Alt+Backspace"},
         "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMainDialog([&](MainDialog&) {
            Do(c.steps);
            EXPECT_EQ(EditText(), c.text);
        });
    }
}

TEST(EditBox, TabbingInSelectsEverythingAndAClickDoesNot) {
    InMainDialog([](MainDialog&) {
        Do({"=hello", "Tab", "Shift+Tab", "=x"});
        EXPECT_EQ(EditText(), "x");
        Do({"Shift+Tab", "Tab", "=y"});
        EXPECT_EQ(EditText(), "y");
        Active().Press("Tab");
        EXPECT_EQ(Active().FocusedId(), IDC_TWO);
        Active().Click(IDC_EDIT);  // right of the text: the caret goes to its end
        Do({"=z"});
        EXPECT_EQ(EditText(), "yz");
    });
}

TEST(EditBox, SetWindowTextPutsTheCaretAtTheEndWithNothingToUndo) {
    InMainDialog([](MainDialog& dialog) {
        Do({"=abc", "Home"});
        dialog.GetDlgItem(IDC_EDIT)->SetWindowText("123");
        Do({"Ctrl+Z", "=4"});
        EXPECT_EQ(EditText(), "1234");
    });
}

TEST(EditBox, APasteKeepsTheFirstLineAndEveryCharacterOfIt) {
    InMainDialog([](MainDialog&) {
        Active().Paste(IDC_EDIT, "first\tline\r\nsecond");
        EXPECT_EQ(EditText(), "first\tline");
        Active().Paste(IDC_EDIT, "\nsecond");
        EXPECT_EQ(EditText(), "");
        // A character outside the code page stays whole: the caret steps over
        // it, and Backspace takes it, as one.
        Active().PasteUtf8(IDC_EDIT, "a\U0001F600b");
        EXPECT_EQ(EditText(), "a?b");
        Do({"Left", "Left", "Backspace"});
        EXPECT_EQ(EditText(), "?b");
        Do({"End", "Left", "Backspace", "=c"});
        EXPECT_EQ(EditText(), "cb");
    });
}

TEST(EditBox, AMegabyteOfTextEditsLikeAWord) {
    InMainDialog([](MainDialog&) {
        const std::string big(1 << 20, 'x');
        Active().Paste(IDC_EDIT, big);
        Do({"=E", "Home", "=S"});
        EXPECT_EQ(EditText(), "S" + big + "E");
        Do({"End", "Backspace", "Ctrl+Left", "=<", "Home", "Delete"});
        EXPECT_EQ(EditText(), "S" + big);
        Do({"End", "Left", "Shift+Home", "Delete"});
        EXPECT_EQ(EditText(), "x");
        Do({"Ctrl+Z"});
        EXPECT_EQ(EditText(), "S" + big);

        // The box shows the text around the caret, so a click lands there.
        Do({"End"});
        Active().Click(IDC_EDIT);
        Do({"=|"});
        const std::size_t atEnd = EditText().find('|');
        EXPECT_GT(atEnd, big.size() - 100);
        Do({"Home"});
        Active().Click(IDC_EDIT);
        Do({"=|"});
        EXPECT_LT(EditText().find('|'), 100u);
        // A short text in its place shows whole: a click in the middle of the
        // box lands inside it, not after it.
        Active().Paste(IDC_EDIT, "hello world");
        Active().Click(IDC_EDIT);
        Do({"=|"});
        EXPECT_LT(EditText().find('|'), 11u);
    });
}

}  // namespace
