// The marks of menu items as the program sets them (tests/platform/
// menu_dialog.h), read back from the system's own menu: check marks and the
// bullet of a group of radio items, with the system's type and state flags.
#include <gtest/gtest.h>

#include "input_probe.h"
#include "menu_dialog.h"
#include "native_probe.h"
#include "platform/core/backend_session.h"
#include "platform/testing/settle.h"
#include "platform/win32/dialog_peer.h"
#include "platform/win32/native_dialog.h"

namespace {

using namespace menu_dialog;

void* NativeOf(CWnd& dialog) {
    return dynamic_cast<platform::win32::DialogPeer*>(dialog.m_hWnd)->Native().Window();
}

void InRealMenuDialog(const std::function<void(MenuDialog&)>& step) {
    int argc = 1;
    char name[] = "win32_backend_tests";
    char* argv[] = {name, nullptr};
    platform::BackendSession session(argc, argv, platform::SessionOptions{}, nullptr);
    InMenuDialog(step);
}

struct Shown {
    bool checked;
    bool radio;
};

// What the system shows of an item: GetMenuState and GetMenuItemInfo agree.
Shown ShownOf(MenuDialog& dialog, UINT id) {
    const probe::MenuMark mark = probe::MarkOf(NativeOf(dialog), id);
    EXPECT_TRUE(mark.found) << id;
    EXPECT_EQ(mark.checked, mark.stateChecked) << id;
    return Shown{mark.checked, mark.checked && mark.radio};
}

TEST(Win32MenuMarks, TheSystemsMenuShowsTheProgramsMarks) {
    InRealMenuDialog([](MenuDialog& dialog) {
        struct Expected {
            UINT id;
            bool checked, radio;
        };
        const auto expect = [&](const char* when, std::initializer_list<Expected> items) {
            SCOPED_TRACE(when);
            for (const Expected& e : items) {
                const Shown shown = ShownOf(dialog, e.id);
                EXPECT_EQ(shown.checked, e.checked) << e.id;
                EXPECT_EQ(shown.radio, e.radio) << e.id;
            }
        };
        expect("the template's and OnInitDialog's", {{ID_GRID, true, false},
                                                     {ID_RULER, false, false},
                                                     {ID_SMALL, false, false},
                                                     {ID_MEDIUM, true, true},
                                                     {ID_LARGE, false, false}});
        EXPECT_EQ(dialog.GetMenu()->CheckMenuItem(ID_RULER, MF_CHECKED), MF_UNCHECKED);
        EXPECT_EQ(dialog.GetMenu()->CheckMenuItem(ID_GRID, MF_UNCHECKED), MF_CHECKED);
        EXPECT_EQ(dialog.GetMenu()->CheckMenuItem(ID_OTHER, MF_CHECKED), MF_UNCHECKED);
        expect("checked and unchecked",
               {{ID_GRID, false, false}, {ID_RULER, true, false}, {ID_OTHER, true, false}});
        EXPECT_TRUE(
            dialog.GetMenu()->CheckMenuRadioItem(ID_SMALL, ID_LARGE, ID_LARGE, MF_BYCOMMAND));
        expect("the bullet moved",
               {{ID_SMALL, false, false}, {ID_MEDIUM, false, false}, {ID_LARGE, true, true}});
        EXPECT_FALSE(
            dialog.GetMenu()->CheckMenuRadioItem(ID_SMALL, ID_OTHER, ID_SMALL, MF_BYCOMMAND));
        expect("a group across pop-ups changes nothing",
               {{ID_SMALL, false, false}, {ID_LARGE, true, true}, {ID_OTHER, true, false}});
        // Chosen from the menu: the program moves the bullet.
        probe::PostMenuCommand(NativeOf(dialog), ID_SMALL);
        platform::testing::Settle();
        expect("chosen", {{ID_SMALL, true, true}, {ID_LARGE, false, false}});
    });
}

}  // namespace
