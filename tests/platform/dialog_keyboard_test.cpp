// The dialog keyboard: tab order, Enter, Space, Escape, Alt+F4, F1 and the
// menu's mnemonics.
#include <gtest/gtest.h>

#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::Active;
using platform::testing::Script;

struct KeyboardRun {
    INT_PTR result = 0;
    std::vector<std::string> log;
};

// Runs a dialog of the tests with one step; ends it with Escape if the step
// left it open.
KeyboardRun RunDialog(UINT templateId, const std::function<void(MainDialog&)>& step) {
    Resources resources;
    TestApp app;
    MainDialog dialog(templateId);
    KeyboardRun run;
    Script script;
    script.Then([&] { step(dialog); }).Then([&] {
        if (dialog.m_hWnd != nullptr) {
            Active().Press("Escape");
        }
    });
    script.Run([&] { run.result = dialog.DoModal(); });
    run.log = dialog.log;
    run.log.erase(std::remove(run.log.begin(), run.log.end(), "paint"), run.log.end());
    return run;
}

TEST(DialogKeyboard, TabMovesAmongTabStopsInTemplateOrder) {
    RunDialog(IDD_MAIN, [](MainDialog&) {
        EXPECT_EQ(Active().FocusedId(), IDC_GO);  // the first tab stop
        std::vector<int> forward;
        for (int i = 0; i < 4; ++i) {
            Active().Press("Tab");
            forward.push_back(Active().FocusedId());
        }
        EXPECT_EQ(forward, (std::vector<int>{IDC_EDIT, IDC_TWO, IDC_GO, IDC_EDIT}));
        Active().Press("Shift+Tab");
        Active().Press("Shift+Tab");
        EXPECT_EQ(Active().FocusedId(), IDC_TWO);
    });
}

TEST(DialogKeyboard, WhatEachKeyDoes) {
    struct Case {
        const char* name;
        UINT templateId;
        int focus;  // 0: leave the focus where the dialog put it
        const char* key;
        INT_PTR result;  // -2: the dialog stays open for the closing Escape
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"Enter on a push button presses it", IDD_MAIN, IDC_TWO, "Enter", IDCANCEL, {"two"}},
        {"keypad Enter too", IDD_MAIN, IDC_GO, "Num+Enter", IDCANCEL, {"go"}},
        {"Space on a push button presses it", IDD_MAIN, IDC_GO, "Space", IDCANCEL, {"go"}},
        {"Enter elsewhere without a default button is OK", IDD_MAIN, IDC_EDIT, "Enter", IDOK, {}},
        {"Enter elsewhere presses the default button",
         IDD_DEFAULT_BUTTON,
         IDC_EDIT,
         "Enter",
         IDCANCEL,
         {"go"}},
        {"Enter on another button presses that one",
         IDD_DEFAULT_BUTTON,
         IDC_TWO,
         "Enter",
         IDCANCEL,
         {"two"}},
        {"Escape is Cancel", IDD_MAIN, IDC_EDIT, "Escape", IDCANCEL, {}},
        {"Alt+F4 is Cancel", IDD_MAIN, IDC_EDIT, "Alt+F4", IDCANCEL, {}},
        {"Space in the edit box types", IDD_MAIN, IDC_EDIT, "Space", IDCANCEL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyboardRun run = RunDialog(c.templateId, [&](MainDialog& dialog) {
            if (c.focus != 0) {
                dialog.GetDlgItem(c.focus)->SetFocus();
            }
            Active().Press(c.key);
        });
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.log, c.log);
    }
}

TEST(DialogKeyboard, TheCloseBoxIsCancel) {
    EXPECT_EQ(RunDialog(IDD_MAIN, [](MainDialog&) { Active().CloseBox(); }).result, IDCANCEL);
}

TEST(DialogKeyboard, AltAndTheMnemonicsOpenTheMenu) {
    Resources resources;
    TestApp app;
    MainDialog dialog;
    CDialog box(IDD_BOX);
    dialog.box = &box;
    app.m_pMainWnd = &dialog;
    Script script;
    script
        .Then([&] {
            Active().Press("Alt+F");
            EXPECT_TRUE(Active().IsMenuOpen());
            Active().Press("O");  // &Open box
        })
        .Then([&] {
            EXPECT_EQ(Active().Caption(), "Box");
            Active().Press("Escape");
        })
        .Then([&] {
            Active().Press("Alt");  // Alt alone puts the keyboard on the menu bar
            Active().Press("Down");
            EXPECT_TRUE(Active().IsMenuOpen());
            Active().Press("Q");  // &Quit
        });
    INT_PTR result = 0;
    script.Run([&] { result = dialog.DoModal(); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"paint", "open box", "box closed"}));
}

}  // namespace
