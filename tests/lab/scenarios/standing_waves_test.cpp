// Lesson 1 as a student uses it: a load typed, every readout and view
// following as it is typed, a preset, the cursor by slider, mouse and keys,
// and frames of the animation checked pixel by pixel.
#include "lab/views/phasors_view.h"
#include "lab/views/smith_chart_view.h"
#include "lab/views/waves_view.h"
#include "lab_fixture.h"

namespace {

struct Lesson1Readouts {
    std::string reflection, vswr, returnLoss, vmin, vmax, firstMinimum, firstMaximum;
    std::string cursorDistance, cursorReflection, cursorImpedance, cursorVoltage;
};

void ExpectReadouts(const Lesson1Readouts& r) {
    EXPECT_EQ(TextOf(IDC_REFLECTION_VALUE), r.reflection);
    EXPECT_EQ(TextOf(IDC_VSWR_VALUE), r.vswr);
    EXPECT_EQ(TextOf(IDC_RETURN_LOSS_VALUE), r.returnLoss);
    EXPECT_EQ(TextOf(IDC_LAB_VMIN_VALUE), r.vmin);
    EXPECT_EQ(TextOf(IDC_LAB_VMAX_VALUE), r.vmax);
    EXPECT_EQ(TextOf(IDC_FIRST_MINIMUM_VALUE), r.firstMinimum);
    EXPECT_EQ(TextOf(IDC_FIRST_MAXIMUM_VALUE), r.firstMaximum);
    EXPECT_EQ(TextOf(IDC_CURSOR_DISTANCE_VALUE), r.cursorDistance);
    EXPECT_EQ(TextOf(IDC_CURSOR_REFLECTION_VALUE), r.cursorReflection);
    EXPECT_EQ(TextOf(IDC_CURSOR_IMPEDANCE_VALUE), r.cursorImpedance);
    EXPECT_EQ(TextOf(IDC_CURSOR_VOLTAGE_VALUE), r.cursorVoltage);
}

// The views on the screen are the views of the dialog's state drawn whole.
void ExpectViewsOfState() {
    const StandingWaveLesson& lesson = LabTest::Dialog().StandingWaves();
    lab::WavesView waves(lesson.Wave(), lesson.Cursor(), lesson.Phase());
    lab::SmithChartView smithChart(lesson.Wave(), lesson.Cursor());
    lab::PhasorsView phasors(lesson.Wave(), lesson.Cursor(), lesson.Phase());
    EXPECT_TRUE(LabTest::ShowsAt(waves, StandingWaveLesson::kWavesAt));
    EXPECT_TRUE(LabTest::ShowsAt(smithChart, StandingWaveLesson::kSmithChartAt));
    EXPECT_TRUE(LabTest::ShowsAt(phasors, StandingWaveLesson::kPhasorsAt));
}

TEST_F(LabTest, TheDefaultsOpenWithEveryReadoutAndTheFocusOnStart) {
    Script script;
    script.Then([] {
        EXPECT_EQ(Main().Caption(), "Tarvelo Lab");
        EXPECT_EQ(Main().FocusedId(), IDC_LAB_START);
        EXPECT_EQ(TextOf(IDC_LOAD_RESISTANCE), "100");
        EXPECT_EQ(TextOf(IDC_LOAD_REACTANCE), "0");
        EXPECT_EQ(TextOf(IDC_LINE_IMPEDANCE), "75");
        EXPECT_EQ(TextOf(IDC_LAB_START), "Start");
        ExpectReadouts({"0.1429 ∠ 0.0000°", "1.3333", "16.9020 dB", "0.8571", "1.1429", "0.2500 λ",
                        "0.0000 λ", "0.0000 λ", "0.1429 ∠ 0.0000°", "100.0000 + j0.0000 Ω",
                        "1.1429"});
        EXPECT_FALSE(IsShown(IDC_SOURCE_VOLTAGE));
        EXPECT_FALSE(IsShown(IDC_LAB_RESET));
        EXPECT_EQ(ViewName(IDC_WAVES), "Waves");
        EXPECT_EQ(ViewName(IDC_SMITH_CHART), "Smith chart");
        EXPECT_EQ(ViewName(IDC_PHASORS), "Phasors");
        ExpectViewsOfState();
        Main().Press("Escape");
    });
    EXPECT_EQ(RunLab(script), 0);
}

TEST_F(LabTest, ALoadTakesEffectAsItIsTyped) {
    Script script;
    script.Then([] {
        const std::string smithBefore = ViewDescription(IDC_SMITH_CHART);
        Main().Paste(IDC_LOAD_RESISTANCE, "");
        Main().Type(IDC_LOAD_RESISTANCE, "50");
        // "5" on its own is a load too, and took effect as typed.
        Main().Paste(IDC_LOAD_REACTANCE, "");
        Main().Type(IDC_LOAD_REACTANCE, "-25");
        ExpectReadouts({"0.2774 ∠ -123.6901°", "1.7676", "11.1394 dB", "0.7226", "1.2774",
                        "0.0782 λ", "0.3282 λ", "0.0000 λ", "0.2774 ∠ -123.6901°",
                        "50.0000 - j25.0000 Ω", "0.8771"});
        EXPECT_NE(ViewDescription(IDC_SMITH_CHART), smithBefore);
        EXPECT_EQ(TextOf(IDC_LAB_MESSAGE), "");
        ExpectViewsOfState();
        Main().Press("Escape");
    });
    RunLab(script);
}

TEST_F(LabTest, BadTextIsSaidOnceAndChangesNothingElse) {
    Script script;
    script.Then([] {
        Main().Paste(IDC_LOAD_REACTANCE, "-25");
        TakeAnnouncements();
        const std::string vswr = TextOf(IDC_VSWR_VALUE);
        const std::string waves = ViewDescription(IDC_WAVES);
        Main().Type(IDC_LOAD_RESISTANCE, "x");  // "100x"
        const std::string message = TextOf(IDC_LAB_MESSAGE);
        EXPECT_EQ(message.rfind("Load resistance", 0), 0u) << message;
        Main().Type(IDC_LOAD_RESISTANCE, "yz");
        EXPECT_EQ(TakeAnnouncements(), std::vector<std::string>{message});
        EXPECT_EQ(TextOf(IDC_VSWR_VALUE), vswr);
        EXPECT_EQ(ViewDescription(IDC_WAVES), waves);
        ExpectViewsOfState();
        // Any text, however long, is only bad text.
        Main().Paste(IDC_LINE_IMPEDANCE, std::string(100000, '9') + "e99999999999999999999");
        EXPECT_NE(TextOf(IDC_LAB_MESSAGE).find("Line impedance"), std::string::npos);
        Main().Paste(IDC_LINE_IMPEDANCE, "75");
        Main().Paste(IDC_LOAD_RESISTANCE, " 50,0 ");
        EXPECT_EQ(TextOf(IDC_LAB_MESSAGE), "");
        EXPECT_EQ(TextOf(IDC_VSWR_VALUE), "1.7676");
        Main().Press("Escape");
    });
    RunLab(script);
}

TEST_F(LabTest, APresetFillsTheBoxesAndIsAnnounced) {
    Script script;
    script.Then([] {
        TakeAnnouncements();
        Main().ChooseItem(IDC_PRESET, 5);  // 75 + j75
        EXPECT_EQ(TextOf(IDC_LOAD_RESISTANCE), "75");
        EXPECT_EQ(TextOf(IDC_LOAD_REACTANCE), "75");
        const auto said = TakeAnnouncements();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].rfind("Preset load 75 + j75 ohms.", 0), 0u) << said[0];
        Main().DragSlider(IDC_CURSOR, 25);
        ExpectReadouts({"0.4472 ∠ 63.4349°", "2.6180", "6.9897 dB", "0.5528", "1.4472", "0.3381 λ",
                        "0.0881 λ", "0.1250 λ", "0.4472 ∠ -26.5651°", "150.0000 - j75.0000 Ω",
                        "1.4142"});
        ExpectViewsOfState();
        // Typing a preset's load shows it in the list; another load shows none.
        Main().Paste(IDC_LOAD_REACTANCE, "0");
        EXPECT_EQ(Main().SelectionShown(IDC_PRESET), 2);  // matched
        Main().Paste(IDC_LOAD_REACTANCE, "1");
        EXPECT_EQ(Main().SelectionShown(IDC_PRESET), -1);
        Main().Press("Escape");
    });
    RunLab(script);
}

TEST_F(LabTest, TheCursorFollowsTheSliderAClickADragAndTheKeys) {
    Script script;
    script.Then([] {
        Main().DragSlider(IDC_CURSOR, 37);
        EXPECT_EQ(TextOf(IDC_CURSOR_DISTANCE_VALUE), "0.1850 λ");
        // Position k lies in column 419 - k of the waves.
        const POINT waves = StandingWaveLesson::kWavesAt;
        Main().ClickClient({waves.x + lab::WavesView::ColumnOf(100), waves.y + 100});
        EXPECT_EQ(TextOf(IDC_CURSOR_DISTANCE_VALUE), "0.5000 λ");
        EXPECT_EQ(Main().FocusedId(), IDC_WAVES);
        EXPECT_EQ(Main().SliderShown(IDC_CURSOR).pos, 100);
        Main().PressMouse({waves.x + lab::WavesView::ColumnOf(10), waves.y + 50});
        Main().MoveMouse({waves.x + lab::WavesView::ColumnOf(300), waves.y + 50});
        // Beyond the source end the drag stops at the last position.
        Main().MoveMouse({-50, 400});
        Main().ReleaseMouse({-50, 400});
        EXPECT_EQ(Dialog().StandingWaves().Cursor(), 399);
        Main().Press("Home");
        EXPECT_EQ(Dialog().StandingWaves().Cursor(), 0);
        Main().Press("Left");  // toward the source
        Main().Press("Left");
        Main().Press("Right");
        EXPECT_EQ(Dialog().StandingWaves().Cursor(), 1);
        EXPECT_EQ(TextOf(IDC_CURSOR_DISTANCE_VALUE), "0.0050 λ");
        ExpectViewsOfState();
        Main().Press("Escape");
    });
    RunLab(script);
}

TEST_F(LabTest, FramesOfTheAnimationAreTheViewsOfTheirPhase) {
    Script script;
    script.Then([] {
        Main().Paste(IDC_LOAD_RESISTANCE, "50");
        Main().Paste(IDC_LOAD_REACTANCE, "-25");
        Main().DragSlider(IDC_CURSOR, 60);
        TakeAnnouncements();
        Main().Click(IDC_LAB_START);
        EXPECT_EQ(TextOf(IDC_LAB_START), "Pause");
        EXPECT_FALSE(Dialog().GetDlgItem(IDC_LAB_STEP)->IsWindowEnabled());
        const auto started = TakeAnnouncements();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].rfind("Started.", 0), 0u);
        Ticks(1);
        EXPECT_DOUBLE_EQ(Dialog().StandingWaves().Phase(), 0.34159);
        ExpectViewsOfState();
        Ticks(6);
        ExpectViewsOfState();
        // Speed 1/8: an eighth of the phase a tick.
        Main().DragSlider(IDC_LAB_SPEED, 0);
        EXPECT_EQ(TextOf(IDC_LAB_SPEED_TEXT), "1/8");
        const double before = Dialog().StandingWaves().Phase();
        Ticks(1);
        EXPECT_NEAR(Dialog().StandingWaves().Phase() - before, 0.34159 / 8, 1e-12);
        Main().Click(IDC_LAB_START);
        EXPECT_EQ(TextOf(IDC_LAB_START), "Start");
        const double paused = Dialog().StandingWaves().Phase();
        Ticks(10);
        EXPECT_EQ(Dialog().StandingWaves().Phase(), paused);
        TakeAnnouncements();
        Main().Click(IDC_LAB_STEP);
        EXPECT_NEAR(Dialog().StandingWaves().Phase() - paused, 0.34159 / 8, 1e-12);
        const auto stepped = TakeAnnouncements();
        ASSERT_EQ(stepped.size(), 1u);
        EXPECT_EQ(stepped[0].rfind("One frame forward.", 0), 0u) << stepped[0];
        ExpectViewsOfState();
        Main().Press("Escape");
    });
    RunLab(script);
}

}  // namespace
