// Lesson 2 as a student uses it: chosen from the Lesson menu (or the command
// line), stepped, reset, run to its end at 8 T where it pauses by itself,
// the probe and the time moved by sliders and the mouse, the views checked
// pixel by pixel.
#include "lab/physics/lab_command_line.h"
#include "lab/views/bounce_diagram_view.h"
#include "lab/views/probe_plot_view.h"
#include "lab/views/pulse_line_view.h"
#include "lab_fixture.h"

namespace {

void ExpectViewsOfState() {
    const PulseLesson& lesson = LabTest::Dialog().Pulses();
    lab::PulseLineView line(lesson.Line(), lesson.TimeStep(), lesson.Probe());
    lab::BounceDiagramView bounce(lesson.Line(), lesson.TimeStep(), lesson.Probe());
    lab::ProbePlotView probe(lesson.Line(), lesson.TimeStep(), lesson.Probe());
    EXPECT_TRUE(LabTest::ShowsAt(line, PulseLesson::kLineAt));
    EXPECT_TRUE(LabTest::ShowsAt(bounce, PulseLesson::kBounceDiagramAt));
    EXPECT_TRUE(LabTest::ShowsAt(probe, PulseLesson::kProbePlotAt));
}

void StepTimes(int count) {
    for (int i = 0; i < count; ++i) {
        Main().Click(IDC_LAB_STEP);
    }
}

TEST_F(LabTest, TheLessonMenuSwitchesToPulsesAndBack) {
    Script script;
    script.Then([] {
        Main().ChooseMenu(ID_LESSON_PULSES);
        EXPECT_EQ(Dialog().OpenLesson(), lab::Lesson::Pulses);
        EXPECT_EQ(Main().FocusedId(), IDC_SOURCE_VOLTAGE);
        for (const int nID : {IDC_SOURCE_VOLTAGE, IDC_PULSE_WIDTH, IDC_WAVEFORM, IDC_LAB_RESET,
                              IDC_TIME, IDC_PROBE, IDC_BOUNCE_DIAGRAM, IDC_PROBE_VOLTAGE_VALUE}) {
            EXPECT_TRUE(IsShown(nID)) << nID;
        }
        for (const int nID : {IDC_LOAD_RESISTANCE, IDC_PRESET, IDC_CURSOR, IDC_WAVES,
                              IDC_SMITH_CHART, IDC_CURSOR_VOLTAGE_VALUE}) {
            EXPECT_FALSE(IsShown(nID)) << nID;
        }
        EXPECT_EQ(TextOf(IDC_SOURCE_GAMMA_VALUE), "-0.5000");
        EXPECT_EQ(TextOf(IDC_LOAD_GAMMA_VALUE), "0.5000");
        EXPECT_EQ(TextOf(IDC_FIRST_WAVE_VALUE), "0.7500 V");
        EXPECT_EQ(TextOf(IDC_FINAL_VOLTAGE_VALUE), "0.9000 V");
        EXPECT_EQ(TextOf(IDC_TIME_VALUE), "0.0000 T");
        EXPECT_EQ(TextOf(IDC_PROBE_POSITION_VALUE), "1.0000 of the line");
        EXPECT_EQ(TextOf(IDC_PROBE_VOLTAGE_VALUE), "0.0000 V");
        EXPECT_EQ(ViewName(IDC_BOUNCE_DIAGRAM), "Bounce diagram");
        ExpectViewsOfState();
        // Tab runs through this lesson's controls only, in order.
        const int order[] = {IDC_SOURCE_RESISTANCE,
                             IDC_PULSE_LINE_IMPEDANCE,
                             IDC_PULSE_LOAD_RESISTANCE,
                             IDC_PULSE_WIDTH,
                             IDC_WAVEFORM,
                             IDC_LAB_START,
                             IDC_LAB_STEP,
                             IDC_LAB_RESET,
                             IDC_LAB_SPEED,
                             IDC_TIME,
                             IDC_PROBE,
                             IDC_SOURCE_VOLTAGE};
        for (const int nID : order) {
            Main().Press("Tab");
            EXPECT_EQ(Main().FocusedId(), nID);
        }
        Main().ChooseMenu(ID_LESSON_STANDING_WAVES);
        EXPECT_EQ(Main().FocusedId(), IDC_LOAD_RESISTANCE);
        EXPECT_FALSE(IsShown(IDC_LAB_RESET));
        const int standingOrder[] = {IDC_LOAD_REACTANCE, IDC_LINE_IMPEDANCE, IDC_PRESET,
                                     IDC_LAB_START,      IDC_LAB_STEP,       IDC_LAB_SPEED,
                                     IDC_CURSOR,         IDC_WAVES,          IDC_LOAD_RESISTANCE};
        for (const int nID : standingOrder) {
            Main().Press("Tab");
            EXPECT_EQ(Main().FocusedId(), nID);
        }
        Main().Press("Escape");
    });
    RunLab(script);
}

// The lesson's first box comes as Tab brings it, its text selected: typing
// replaces it rather than adding to it.
TEST_F(LabTest, TypingAfterALessonSwitchReplacesTheFirstBoxsText) {
    Script script;
    script.Then([] {
        Main().ChooseMenu(ID_LESSON_PULSES);
        Main().Press("2");
        EXPECT_EQ(TextOf(IDC_SOURCE_VOLTAGE), "2");
        Main().ChooseMenu(ID_LESSON_STANDING_WAVES);
        Main().Press("2");
        EXPECT_EQ(TextOf(IDC_LOAD_RESISTANCE), "2");
        Main().Press("Escape");
    });
    RunLab(script);
}

TEST_F(LabTest, StepResetAndTheRunThatPausesAtItsEnd) {
    lab::LabSetup setup;
    setup.lesson = lab::Lesson::Pulses;
    Script script;
    script.Then([] {
        TakeAnnouncements();
        StepTimes(19);
        EXPECT_EQ(TextOf(IDC_PROBE_VOLTAGE_VALUE), "0.0000 V");
        Main().Click(IDC_LAB_STEP);  // the first wave reaches the load at 1 T
        EXPECT_EQ(TextOf(IDC_TIME_VALUE), "1.0000 T");
        EXPECT_EQ(TextOf(IDC_PROBE_VOLTAGE_VALUE), "1.1250 V");
        EXPECT_EQ(TakeAnnouncements().back(), "Time 1.0000 T. Voltage at the probe 1.1250 V.");
        EXPECT_EQ(Main().SliderShown(IDC_TIME).pos, 20);
        ExpectViewsOfState();
        Main().Click(IDC_LAB_RESET);
        EXPECT_EQ(TextOf(IDC_TIME_VALUE), "0.0000 T");
        EXPECT_EQ(TakeAnnouncements().back(), "Reset to 0.0000 T. Voltage at the probe 0.0000 V.");
        ExpectViewsOfState();
        Main().Click(IDC_LAB_START);
        Ticks(60);
        EXPECT_EQ(TextOf(IDC_TIME_VALUE), "3.0000 T");
        EXPECT_EQ(TextOf(IDC_PROBE_VOLTAGE_VALUE), "0.8438 V");
        ExpectViewsOfState();
        Ticks(100);
        EXPECT_EQ(TextOf(IDC_TIME_VALUE), "8.0000 T");
        EXPECT_EQ(TextOf(IDC_LAB_START), "Start");
        EXPECT_FALSE(Dialog().IsRunning());
        const auto said = TakeAnnouncements();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back().rfind("The run ended at 8.0000 T.", 0), 0u) << said.back();
        Ticks(5);
        EXPECT_EQ(Dialog().Pulses().TimeStep(), 160);
        ExpectViewsOfState();
        // Start at the end begins again from 0; at speed 1/2 a step every 2 ticks.
        Main().DragSlider(IDC_LAB_SPEED, 2);
        Main().Click(IDC_LAB_START);
        EXPECT_EQ(Dialog().Pulses().TimeStep(), 0);
        Ticks(6);
        EXPECT_EQ(Dialog().Pulses().TimeStep(), 3);
        Main().Press("Escape");
    });
    RunLab(script, setup);
}

TEST_F(LabTest, TheProbeAndTheTimeFollowSlidersAndTheMouse) {
    lab::LabSetup setup;
    setup.lesson = lab::Lesson::Pulses;
    Script script;
    script.Then([] {
        Main().DragSlider(IDC_PROBE, 10);
        Main().DragSlider(IDC_TIME, 30);
        EXPECT_EQ(TextOf(IDC_PROBE_POSITION_VALUE), "0.5000 of the line");
        EXPECT_EQ(TextOf(IDC_TIME_VALUE), "1.5000 T");
        EXPECT_EQ(TextOf(IDC_PROBE_VOLTAGE_VALUE), "1.1250 V");
        ExpectViewsOfState();
        const POINT line = PulseLesson::kLineAt;
        Main().ClickClient({line.x + lab::PulseLineView::ColumnOf(4), line.y + 30});
        EXPECT_EQ(Dialog().Pulses().Probe(), 4);
        const POINT bounce = PulseLesson::kBounceDiagramAt;
        Main().ClickClient({bounce.x + lab::BounceDiagramView::ColumnOf(15),
                            bounce.y + lab::BounceDiagramView::RowOf(40)});
        EXPECT_EQ(Dialog().Pulses().Probe(), 15);
        EXPECT_EQ(Dialog().Pulses().TimeStep(), 40);
        ExpectViewsOfState();
        Main().Press("Escape");
    });
    RunLab(script, setup);
}

TEST_F(LabTest, BadTextInALessonTwoBoxKeepsTheLastSetup) {
    lab::LabSetup setup;
    setup.lesson = lab::Lesson::Pulses;
    Script script;
    script.Then([] {
        Main().Paste(IDC_PULSE_WIDTH, "0.26");
        EXPECT_NE(TextOf(IDC_LAB_MESSAGE).find("Pulse width"), std::string::npos);
        EXPECT_EQ(Dialog().Pulses().Line().Setup().nPulseWidthSteps, 5);
        Main().Paste(IDC_PULSE_LOAD_RESISTANCE, "open");
        EXPECT_EQ(TextOf(IDC_LOAD_GAMMA_VALUE), "0.5000");  // still waiting for the width
        Main().Paste(IDC_PULSE_WIDTH, "0,5");
        EXPECT_EQ(TextOf(IDC_LAB_MESSAGE), "");
        EXPECT_EQ(TextOf(IDC_LOAD_GAMMA_VALUE), "1.0000");
        Main().ChooseItem(IDC_WAVEFORM, 1);  // Pulse
        EXPECT_EQ(TextOf(IDC_FINAL_VOLTAGE_VALUE), "0.0000 V");
        ExpectViewsOfState();
        // The other lesson's line has a message line of its own.
        Main().Paste(IDC_SOURCE_RESISTANCE, "-1");
        Main().ChooseMenu(ID_LESSON_STANDING_WAVES);
        EXPECT_EQ(TextOf(IDC_LAB_MESSAGE), "");
        Main().ChooseMenu(ID_LESSON_PULSES);
        EXPECT_NE(TextOf(IDC_LAB_MESSAGE).find("Source resistance"), std::string::npos);
        Main().Press("Escape");
    });
    RunLab(script, setup);
}

// The Lesson menu's bullet is on the open lesson, from the start (lesson 1 by
// default, lesson 2 from the command line) and after each switch.
TEST_F(LabTest, TheLessonMenusBulletFollowsTheOpenLesson) {
    constexpr UINT kBullet = MF_CHECKED | MFT_RADIOCHECK;
    struct Case {
        const char* name;
        lab::Lesson start;
        std::vector<UINT> chosen;    // menu items chosen in turn
        UINT standingWaves, pulses;  // the marks after
    };
    const Case cases[] = {
        {"lesson 1 at the start", lab::Lesson::StandingWaves, {}, kBullet, 0},
        {"lesson 2 from the command line", lab::Lesson::Pulses, {}, 0, kBullet},
        {"lesson 2 chosen", lab::Lesson::StandingWaves, {ID_LESSON_PULSES}, 0, kBullet},
        {"the open lesson chosen again", lab::Lesson::Pulses, {ID_LESSON_PULSES}, 0, kBullet},
        {"there and back",
         lab::Lesson::StandingWaves,
         {ID_LESSON_PULSES, ID_LESSON_STANDING_WAVES},
         kBullet,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lab::LabSetup setup;
        setup.lesson = c.start;
        Script script;
        script.Then([&] {
            for (const UINT id : c.chosen) {
                Main().ChooseMenu(id);
            }
            EXPECT_EQ(Main().MenuMarkShown(ID_LESSON_STANDING_WAVES), c.standingWaves);
            EXPECT_EQ(Main().MenuMarkShown(ID_LESSON_PULSES), c.pulses);
            Main().Press("Escape");
        });
        RunLab(script, setup);
    }
}

TEST_F(LabTest, TheCommandLineOpensItsSetup) {
    const char* const argv[] = {"tarvelo-lab", "--lesson", "pulses",
                                "--rl",        "open",     "--waveform=sine"};
    const lab::LabCommandLine commandLine = lab::ReadLabCommandLine(6, argv);
    ASSERT_EQ(commandLine.action, lab::LabCommandLine::Action::Run);
    Script script;
    script.Then([] {
        EXPECT_EQ(Dialog().OpenLesson(), lab::Lesson::Pulses);
        EXPECT_EQ(TextOf(IDC_PULSE_LOAD_RESISTANCE), "open");
        EXPECT_EQ(Main().SelectionShown(IDC_WAVEFORM), 2);
        EXPECT_EQ(TextOf(IDC_FINAL_VOLTAGE_VALUE), "none");
        Main().Press("Escape");
    });
    RunLab(script, commandLine.setup);

    const char* const standing[] = {"tarvelo-lab", "--load", "50-25j", "--z0", "50"};
    const lab::LabCommandLine load = lab::ReadLabCommandLine(5, standing);
    Script again;
    again.Then([] {
        EXPECT_EQ(TextOf(IDC_LOAD_RESISTANCE), "50");
        EXPECT_EQ(TextOf(IDC_LOAD_REACTANCE), "-25");
        EXPECT_EQ(TextOf(IDC_LINE_IMPEDANCE), "50");
        Main().Press("Escape");
    });
    RunLab(again, load.setup);
}

}  // namespace
