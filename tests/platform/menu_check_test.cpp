// Check marks on menu items as the program sets them (CMenu's CheckMenuItem
// and CheckMenuRadioItem), what they return, and what the window shows: the
// template's marks, marks set in OnInitDialog, and marks that only the
// program changes, whatever the window system does on a click.
#include <gtest/gtest.h>

#include "control_dialog.h"
#include "menu_dialog.h"
#include "platform/testing/window_driver.h"

namespace {

using namespace menu_dialog;
using platform::testing::Active;

constexpr UINT kNone = 0xFFFFFFFF;
constexpr UINT kBullet = MF_CHECKED | MFT_RADIOCHECK;

// The state the program reads and the mark the window shows, which agree.
// (An unchecked item may keep MFT_RADIOCHECK: it shows nothing.)
void ExpectMark(MenuDialog& dialog, UINT id, UINT shown) {
    SCOPED_TRACE("item " + std::to_string(id));
    const UINT state = dialog.GetMenu()->GetMenuState(id, MF_BYCOMMAND);
    EXPECT_EQ((state & MF_CHECKED) != 0 ? state & kBullet : 0, shown);
    EXPECT_EQ(Active().MenuMarkShown(id), shown);
}

TEST(MenuChecks, TheTemplatesMarkAndOnInitDialogsBulletShowAsTheMenuOpens) {
    InMenuDialog([](MenuDialog& dialog) {
        ExpectMark(dialog, ID_GRID, MF_CHECKED);
        ExpectMark(dialog, ID_RULER, 0);
        ExpectMark(dialog, ID_SMALL, 0);
        ExpectMark(dialog, ID_MEDIUM, kBullet);
        ExpectMark(dialog, ID_LARGE, 0);
    });
}

TEST(MenuChecks, CheckMenuItemReturnsThePreviousState) {
    struct Case {
        const char* name;
        UINT id;
        UINT check;
        UINT before;  // what it returns
        UINT item;    // whose mark is then
        UINT shown;
    };
    const Case cases[] = {
        {"checks a plain item", ID_RULER, MF_CHECKED, MF_UNCHECKED, ID_RULER, MF_CHECKED},
        {"unchecks the template's item", ID_GRID, MF_UNCHECKED, MF_CHECKED, ID_GRID, 0},
        {"checks a checked item", ID_GRID, MF_CHECKED, MF_CHECKED, ID_GRID, MF_CHECKED},
        {"unchecks an unchecked item", ID_RULER, MF_UNCHECKED, MF_UNCHECKED, ID_RULER, 0},
        {"an item of another pop-up", ID_OTHER, MF_CHECKED, MF_UNCHECKED, ID_OTHER, MF_CHECKED},
        {"unchecks the bullet's item", ID_MEDIUM, MF_UNCHECKED, MF_CHECKED, ID_MEDIUM, 0},
        {"checks the bullet's item", ID_MEDIUM, MF_CHECKED, MF_CHECKED, ID_MEDIUM, kBullet},
        {"an item not there", 1234, MF_CHECKED, kNone, ID_RULER, 0},
        // Position 0 of the first pop-up would be Grid.
        {"by position: not taken", 0, MF_BYPOSITION | MF_UNCHECKED, kNone, ID_GRID, MF_CHECKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMenuDialog([&](MenuDialog& dialog) {
            EXPECT_EQ(dialog.GetMenu()->CheckMenuItem(c.id, c.check), c.before);
            ExpectMark(dialog, c.item, c.shown);
            ExpectMark(dialog, ID_LARGE, 0);
        });
    }
    InMenuDialog([](MenuDialog& dialog) {
        EXPECT_EQ(dialog.GetMenu()->GetMenuState(1234, MF_BYCOMMAND), kNone);
    });
}

TEST(MenuChecks, CheckMenuRadioItemMovesTheBulletWithinItsGroupOnly) {
    struct Case {
        const char* name;
        UINT first, last, id;
        BOOL result;
        UINT small, medium, large;  // the marks after
    };
    const Case cases[] = {
        {"the bullet moves", ID_SMALL, ID_LARGE, ID_LARGE, TRUE, 0, 0, kBullet},
        {"onto the first", ID_SMALL, ID_LARGE, ID_SMALL, TRUE, kBullet, 0, 0},
        {"a group of one", ID_LARGE, ID_LARGE, ID_LARGE, TRUE, 0, kBullet, kBullet},
        {"the range over the separator", ID_GRID, ID_LARGE, ID_SMALL, TRUE, kBullet, 0, 0},
        {"an item outside the range", ID_SMALL, ID_MEDIUM, ID_LARGE, FALSE, 0, kBullet, 0},
        {"first after last", ID_LARGE, ID_SMALL, ID_MEDIUM, FALSE, 0, kBullet, 0},
        {"across two pop-ups", ID_SMALL, ID_OTHER, ID_LARGE, FALSE, 0, kBullet, 0},
        {"an item not there", ID_SMALL, ID_LARGE, 1234, FALSE, 0, kBullet, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMenuDialog([&](MenuDialog& dialog) {
            EXPECT_EQ(dialog.GetMenu()->CheckMenuRadioItem(c.first, c.last, c.id, MF_BYCOMMAND),
                      c.result);
            ExpectMark(dialog, ID_SMALL, c.small);
            ExpectMark(dialog, ID_MEDIUM, c.medium);
            ExpectMark(dialog, ID_LARGE, c.large);
        });
    }
}

// The program's group: Grid, the template's check item, is in the range.
TEST(MenuChecks, AGroupOverACheckItemUnchecksIt) {
    InMenuDialog([](MenuDialog& dialog) {
        EXPECT_TRUE(
            dialog.GetMenu()->CheckMenuRadioItem(ID_GRID, ID_LARGE, ID_RULER, MF_BYCOMMAND));
        ExpectMark(dialog, ID_GRID, 0);
        ExpectMark(dialog, ID_RULER, kBullet);
        ExpectMark(dialog, ID_MEDIUM, 0);
    });
}

// An unchecked item of a group is plain again: checked, it shows a check
// mark beside the bullet.
TEST(MenuChecks, APlainItemOfAGroupCheckedShowsACheckMark) {
    InMenuDialog([](MenuDialog& dialog) {
        EXPECT_EQ(dialog.GetMenu()->CheckMenuItem(ID_SMALL, MF_CHECKED), MF_UNCHECKED);
        ExpectMark(dialog, ID_SMALL, MF_CHECKED);
        ExpectMark(dialog, ID_MEDIUM, kBullet);
    });
}

// A click changes no mark by itself: the program toggles a check and moves
// the bullet, and an item whose handler checks nothing stays as it was.
TEST(MenuChecks, OnlyTheProgramChangesAMarkWhenAnItemIsChosen) {
    InMenuDialog([](MenuDialog& dialog) {
        Active().ChooseMenu(ID_RULER);
        Active().ChooseMenu(ID_GRID);
        Active().ChooseMenu(ID_LARGE);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"ruler", "grid", "large"}));
        ExpectMark(dialog, ID_RULER, 0);
        ExpectMark(dialog, ID_GRID, 0);
        ExpectMark(dialog, ID_MEDIUM, 0);
        ExpectMark(dialog, ID_LARGE, kBullet);
        Active().ChooseMenu(ID_LARGE);
        ExpectMark(dialog, ID_LARGE, kBullet);
        Active().ChooseMenu(ID_GRID);
        ExpectMark(dialog, ID_GRID, MF_CHECKED);
        // A checked item whose handler leaves it alone stays checked.
        dialog.GetMenu()->CheckMenuItem(ID_RULER, MF_CHECKED);
        Active().ChooseMenu(ID_RULER);
        ExpectMark(dialog, ID_RULER, MF_CHECKED);
    });
}

TEST(MenuChecks, AWindowWithoutAMenuHasNone) {
    control_dialog::InControlDialog(
        [](control_dialog::ControlDialog& dialog) { EXPECT_EQ(dialog.GetMenu(), nullptr); });
}

}  // namespace
