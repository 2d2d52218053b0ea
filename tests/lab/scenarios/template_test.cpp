// The Lab's resources as data: which label names each control, although both
// lessons' controls share the dialog; the menu's commands; the sizes of the
// drawn areas against the views they hold; and the whole fitting a
// 1024 x 768 screen.
#include "lab/shell/PulseLesson.h"
#include "lab/shell/StandingWaveLesson.h"
#include "lab_fixture.h"
#include "platform/core/control_labels.h"
#include "platform/core/dialog_units.h"
#include "res/lab_resource_data.h"

namespace {

const platform::ControlTemplate& ControlOf(int nID) {
    for (const auto& control : res::kLabDialogTemplate.controls) {
        if (control.id == nID) {
            return control;
        }
    }
    throw std::logic_error("no control " + std::to_string(nID));
}

std::string_view LabelOf(int nID) {
    const auto controls = res::kLabDialogTemplate.controls;
    const std::vector<int> labels = platform::FindControlLabels(controls);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id == nID) {
            return labels[i] < 0 ? std::string_view("(none)")
                                 : controls[static_cast<std::size_t>(labels[i])].text;
        }
    }
    return "(no such control)";
}

TEST(LabTemplate, EveryControlIsNamedByItsOwnLessonsLabel) {
    const std::pair<int, std::string_view> names[] = {
        {IDC_LOAD_RESISTANCE, "Load resistance, ohms"},
        {IDC_LOAD_REACTANCE, "Load reactance, ohms"},
        {IDC_LINE_IMPEDANCE, "Line impedance, ohms"},
        {IDC_PRESET, "Preset load"},
        {IDC_LAB_SPEED, "Speed"},
        {IDC_CURSOR, "Cursor"},
        {IDC_REFLECTION_VALUE, "Reflection coefficient"},
        {IDC_VSWR_VALUE, "VSWR"},
        {IDC_RETURN_LOSS_VALUE, "Return loss"},
        {IDC_LAB_VMIN_VALUE, "Vmin"},
        {IDC_LAB_VMAX_VALUE, "Vmax"},
        {IDC_FIRST_MINIMUM_VALUE, "First minimum from the load"},
        {IDC_FIRST_MAXIMUM_VALUE, "First maximum from the load"},
        {IDC_CURSOR_DISTANCE_VALUE, "Cursor distance from the load"},
        {IDC_CURSOR_REFLECTION_VALUE, "Reflection coefficient at the cursor"},
        {IDC_CURSOR_IMPEDANCE_VALUE, "Impedance at the cursor"},
        {IDC_CURSOR_VOLTAGE_VALUE, "Voltage amplitude at the cursor"},
        {IDC_SOURCE_VOLTAGE, "Source voltage, volts"},
        {IDC_SOURCE_RESISTANCE, "Source resistance, ohms"},
        {IDC_PULSE_LINE_IMPEDANCE, "Line impedance, ohms"},
        {IDC_PULSE_LOAD_RESISTANCE, "Load resistance, ohms"},
        {IDC_PULSE_WIDTH, "Pulse width, delays"},
        {IDC_WAVEFORM, "Source waveform"},
        {IDC_TIME, "Time"},
        {IDC_PROBE, "Probe position"},
        {IDC_SOURCE_GAMMA_VALUE, "Source reflection coefficient"},
        {IDC_LOAD_GAMMA_VALUE, "Load reflection coefficient"},
        {IDC_FIRST_WAVE_VALUE, "First wave"},
        {IDC_FINAL_VOLTAGE_VALUE, "Final voltage"},
        {IDC_TIME_VALUE, "Time"},
        {IDC_PROBE_POSITION_VALUE, "Probe position"},
        {IDC_PROBE_VOLTAGE_VALUE, "Voltage at the probe"},
    };
    for (const auto& [nID, name] : names) {
        EXPECT_EQ(LabelOf(nID), name) << nID;
    }
    // The label of a control of one lesson must be of the same lesson: a
    // label of the other would be hidden with it.
    const auto& first = ControlOf(IDC_SOURCE_VOLTAGE);
    EXPECT_TRUE((first.style & WS_VISIBLE) != 0);
}

// A drawn area covers its view, at the place the lesson draws it.
TEST(LabTemplate, TheDrawnAreasHoldTheirViews) {
    struct Area {
        int nID;
        POINT origin;
        SIZE size;
    };
    const Area areas[] = {
        {IDC_WAVES, StandingWaveLesson::kWavesAt, lab::WavesView::kSize},
        {IDC_SMITH_CHART, StandingWaveLesson::kSmithChartAt, lab::SmithChartView::kSize},
        {IDC_PHASORS, StandingWaveLesson::kPhasorsAt, lab::PhasorsView::kSize},
        {IDC_LINE_VIEW, PulseLesson::kLineAt, lab::PulseLineView::kSize},
        {IDC_BOUNCE_DIAGRAM, PulseLesson::kBounceDiagramAt, lab::BounceDiagramView::kSize},
        {IDC_PROBE_PLOT, PulseLesson::kProbePlotAt, lab::ProbePlotView::kSize},
    };
    for (const Area& area : areas) {
        const auto& control = ControlOf(area.nID);
        EXPECT_EQ(platform::DialogUnitsToPixelsX(control.x), area.origin.x) << area.nID;
        EXPECT_EQ(platform::DialogUnitsToPixelsY(control.y), area.origin.y) << area.nID;
        // At most a pixel more, where the units come to no whole size.
        const int cx = platform::DialogUnitsToPixelsX(control.cx);
        const int cy = platform::DialogUnitsToPixelsY(control.cy);
        EXPECT_GE(cx, area.size.cx) << area.nID;
        EXPECT_LE(cx, area.size.cx + 1) << area.nID;
        EXPECT_GE(cy, area.size.cy) << area.nID;
        EXPECT_LE(cy, area.size.cy + 1) << area.nID;
    }
}

TEST_F(LabTest, TheWindowFitsAScreenOf1024By768) {
    Script script;
    script.Then([] {
        const RECT window = Main().WindowRect();
        EXPECT_LE(window.right - window.left, 1024);
        EXPECT_LE(window.bottom - window.top, 768 - 48);  // and a task bar
        Main().Press("Escape");
    });
    RunLab(script);
}

TEST_F(LabTest, TheAboutBoxOpensFromTheHelpMenu) {
    Script script;
    script.Then([] { Main().ChooseMenu(ID_LAB_ABOUT); })
        .Then([] {
            EXPECT_EQ(Active().Caption(), "About Tarvelo Lab");
            Active().Press("Enter");
        })
        .Then([] { Main().Press("Escape"); });
    RunLab(script);
}

// F1 and Help Topics ask for the program's page, named after the program
// file: beside this test program there is none, which the user is told.
TEST_F(LabTest, F1AndHelpTopicsAskForTheHelpPage) {
    Script script;
    script.Then([] { Main().Press("F1"); })
        .Then([] {
            EXPECT_EQ(Active().Text(IDC_STATIC), "Failed to launch help.");
            Active().Press("Enter");
        })
        .Then([] { Main().ChooseMenu(ID_HELP); })
        .Then([] {
            EXPECT_EQ(Active().Text(IDC_STATIC), "Failed to launch help.");
            Active().Press("Enter");
        })
        .Then([] { Main().Press("Escape"); });
    EXPECT_EQ(RunLab(script), 0);
}

}  // namespace
