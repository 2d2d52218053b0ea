// What assistive technology is shown of a slider, a drop-down list and a
// drawn area, through Qt's accessibility as the screen reader's bridge
// reads it; and what a screen reader's hands do to them. And the marks of
// menu items, heard as checked or not.
#include <gtest/gtest.h>

#include "control_dialog.h"
#include "menu_dialog.h"
#include "platform/testing/accessibility_view.h"
#include "platform/testing/window_driver.h"

namespace {

using namespace control_dialog;
using platform::testing::AccessibleControl;
using platform::testing::AccessibleNode;
using platform::testing::AccessibleTree;
using platform::testing::Active;
using Log = std::vector<std::string>;

TEST(ControlAccessibility, ASliderIsNamedByItsLabelAndSaysItsPosition) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.Slider().SetRange(0, 399);
        dialog.Slider().SetPos(125);
        const AccessibleNode slider = AccessibleControl(Active().Handle(), IDC_SLIDER);
        EXPECT_EQ(slider.role, "slider");
        EXPECT_EQ(slider.name, "Speed");
        EXPECT_EQ(slider.value, "125");
        EXPECT_TRUE(slider.focusable);
        // A screen reader's change is the user's, made at once.
        platform::testing::AccessibleSetValue(Active().Handle(), IDC_SLIDER, 130);
        EXPECT_EQ(dialog.TakeLog(), (Log{"hscroll 4 130", "hscroll 8 0"}));
        EXPECT_EQ(dialog.Slider().GetPos(), 130);
    });
}

TEST(ControlAccessibility, AListIsLabelledAndSaysItsChoice) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.List().AddString(u8"short");
        dialog.List().AddString(u8"75 + j75 \u03A9");
        dialog.List().SetCurSel(1);
        const AccessibleNode list = AccessibleControl(Active().Handle(), IDC_LIST);
        EXPECT_EQ(list.role, "combo box");
        EXPECT_EQ(list.labelledBy, "Preset");
        EXPECT_EQ(list.value, "75 + j75 \u03A9");
        // A screen reader reads a combo box's text as the choice it speaks.
        EXPECT_EQ(platform::testing::AccessibleText(Active().Handle(), IDC_LIST),
                  "75 + j75 \u03A9");
        dialog.List().SetCurSel(-1);
        EXPECT_EQ(platform::testing::AccessibleText(Active().Handle(), IDC_LIST), "");
        EXPECT_EQ(AccessibleControl(Active().Handle(), IDC_LIST).name, "Preset");
    });
}

TEST(ControlAccessibility, ADrawnAreaIsAFocusablePictureThatItsRegionDescribes) {
    InControlDialog([](ControlDialog& dialog) {
        const RECT anywhere{0, 0, 10, 10};  // a drawn area's region is where the area is
        dialog.SetAccessibleRegion(IDC_AREA, &anywhere, u8"Waves", u8"Standing waves, VSWR 2.62");
        dialog.GetDlgItem(IDC_AREA)->SetFocus();
        const AccessibleNode area = AccessibleControl(Active().Handle(), IDC_AREA);
        EXPECT_EQ(area.role, "image");
        EXPECT_EQ(area.name, "Waves");
        EXPECT_EQ(area.description, "Standing waves, VSWR 2.62");
        EXPECT_TRUE(area.focusable);
        EXPECT_TRUE(area.focused);
        dialog.SetAccessibleRegion(IDC_AREA, &anywhere, u8"Waves", u8"Matched: no reflection");
        EXPECT_EQ(AccessibleControl(Active().Handle(), IDC_AREA).description,
                  "Matched: no reflection");
        // One picture, not the area and a region beside it.
        int pictures = 0;
        for (const AccessibleNode& node : AccessibleTree(Active().Handle())) {
            pictures += node.role == "image" && node.name == "Waves" ? 1 : 0;
        }
        EXPECT_EQ(pictures, 1);
    });
}

TEST(ControlAccessibility, CuttingAndPastingAreChangesOfTheBox) {
    InControlDialog([](ControlDialog& dialog) {
        Active().Type(IDC_BOX, "117");
        Active().Press("Shift+Left");
        dialog.TakeLog();
        Active().Press("Ctrl+X");
        Active().Press("End");
        Active().Press("Ctrl+V");
        EXPECT_EQ(dialog.TakeLog(), (Log{"change 11", "change 117"}));
    });
}

TEST(ControlAccessibility, MenuItemsWithMarksAreHeardCheckedOrNot) {
    using namespace menu_dialog;
    InMenuDialog([](MenuDialog& dialog) {
        const auto item = [](const char* name) {
            return platform::testing::FindAccessible(Active().Handle(), "menu item", name);
        };
        EXPECT_TRUE(item("Grid").checkable && item("Grid").checked);
        EXPECT_FALSE(item("Ruler").checkable);
        EXPECT_TRUE(item("Medium").checked);
        EXPECT_TRUE(item("Large").checkable && !item("Large").checked);
        dialog.GetMenu()->CheckMenuRadioItem(ID_SMALL, ID_LARGE, ID_LARGE, MF_BYCOMMAND);
        dialog.GetMenu()->CheckMenuItem(ID_GRID, MF_UNCHECKED);
        EXPECT_FALSE(item("Medium").checked);
        EXPECT_TRUE(item("Large").checked);
        EXPECT_TRUE(item("Grid").checkable && !item("Grid").checked);
    });
}

}  // namespace
