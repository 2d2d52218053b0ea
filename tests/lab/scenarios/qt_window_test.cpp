// Tarvelo Lab in a window of the Qt backend (its offscreen platform): what a
// screen reader is told of the controls and views of both lessons and of the
// Lesson menu, and every text fitting its control in the stand-in font.
#include <gtest/gtest.h>

#include "lab/shell/CLabApp.h"
#include "platform/core/application.h"
#include "platform/testing/accessibility_view.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "res/lab_resource.h"

namespace {

using platform::testing::AccessibleControl;
using platform::testing::AccessibleNode;
using platform::testing::Active;
using platform::testing::FindAccessible;
using platform::testing::Main;
using platform::testing::Script;

void RunLab(Script& script) {
    theApp.m_setup = {};
    script.Run([] { platform::RunApplicationObject(); });
}

void ExpectLabelled(HWND main, int nID, std::string_view label) {
    const AccessibleNode node = AccessibleControl(main, nID);
    EXPECT_EQ(node.labelledBy, label) << nID;
}

TEST(LabWindow, ControlsReadoutsAndViewsHaveTheirNames) {
    Script script;
    script.Then([] {
        HWND main = Main().Handle();
        EXPECT_EQ(AccessibleControl(main, IDC_LAB_START).name, "Start");
        EXPECT_TRUE(AccessibleControl(main, IDC_LAB_START).focused);
        ExpectLabelled(main, IDC_LOAD_RESISTANCE, "Load resistance, ohms");
        ExpectLabelled(main, IDC_PRESET, "Preset load");
        ExpectLabelled(main, IDC_CURSOR, "Cursor");
        ExpectLabelled(main, IDC_CURSOR_IMPEDANCE_VALUE, "Impedance at the cursor");
        EXPECT_EQ(AccessibleControl(main, IDC_VSWR_VALUE).name, "1.3333");
        const AccessibleNode waves = AccessibleControl(main, IDC_WAVES);
        EXPECT_EQ(waves.name, "Waves");
        EXPECT_TRUE(waves.focusable);
        EXPECT_FALSE(waves.description.empty());
        EXPECT_FALSE(FindAccessible(main, "image", "Smith chart").description.empty());
        EXPECT_EQ(Main().TextsThatDoNotFit(), std::vector<std::string>{});

        Main().ChooseMenu(ID_LESSON_PULSES);
        ExpectLabelled(main, IDC_PULSE_LOAD_RESISTANCE, "Load resistance, ohms");
        ExpectLabelled(main, IDC_WAVEFORM, "Source waveform");
        ExpectLabelled(main, IDC_PROBE, "Probe position");
        ExpectLabelled(main, IDC_PROBE_VOLTAGE_VALUE, "Voltage at the probe");
        EXPECT_EQ(AccessibleControl(main, IDC_FIRST_WAVE_VALUE).name, "0.7500 V");
        EXPECT_FALSE(FindAccessible(main, "image", "Bounce diagram").description.empty());
        EXPECT_EQ(Main().TextsThatDoNotFit(), std::vector<std::string>{});
        Main().Press("Escape");
    });
    RunLab(script);
}

// The open lesson's menu item is heard as checked, the other's as not.
TEST(LabWindow, TheLessonMenuSaysWhichLessonIsOpen) {
    Script script;
    script.Then([] {
        HWND main = Main().Handle();
        const auto checked = [&](const char* name) {
            const AccessibleNode item = FindAccessible(main, "menu item", name);
            EXPECT_TRUE(item.checkable) << name;
            return item.checked;
        };
        EXPECT_TRUE(checked("Standing waves"));
        EXPECT_FALSE(checked("Pulses and reflections"));
        Main().ChooseMenu(ID_LESSON_PULSES);
        EXPECT_FALSE(checked("Standing waves"));
        EXPECT_TRUE(checked("Pulses and reflections"));
        Main().Press("Escape");
    });
    RunLab(script);
}

TEST(LabWindow, TheAboutBoxsTextsFit) {
    Script script;
    script.Then([] { Main().ChooseMenu(ID_LAB_ABOUT); })
        .Then([] {
            EXPECT_EQ(Active().TextsThatDoNotFit(), std::vector<std::string>{});
            Active().Press("Escape");
        })
        .Then([] { Main().Press("Escape"); });
    RunLab(script);
}

}  // namespace
