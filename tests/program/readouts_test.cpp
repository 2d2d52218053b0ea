// What a Start/Stop press writes into the readouts.
#include "program_fixture.h"

namespace {

struct ReadoutCase {
    std::string box;
    std::string zl, gamma, vmin, vmax;
};

TEST_F(ProgramTest, EveryPressWritesTheReadoutsOfTheBoxText) {
    const ReadoutCase cases[] = {
        {"", "0.00", "-1.0000", "0.0000", "2.0000"},
        {"117", "117", "0.2188", "0.7813", "1.2188"},
        {"7925", "7925", "0.9812", "0.0188", "1.9813"},
        {"-75", "-75", "-1.#INF", "-1.#INF", "1.#INF"},
        {"-76", "-76", "151.0000", "-150.0000", "152.0000"},
        {"12.7", "12.7", "-0.7241", "0.2759", "1.7241"},
        {"abc", "abc", "-1.0000", "0.0000", "2.0000"},
        {"  +100", "  +100", "0.1429", "0.8571", "1.1429"},
        {"75abcdefghijklmnopqrst", "75abcdefghijklmnopq", "0.0000", "1.0000", "1.0000"},
        {"4294967221", "4294967221", "1.0000", "0.0000", "2.0000"},
    };
    Script script;
    script.Then([&] {
        for (const ReadoutCase& c : cases) {
            SCOPED_TRACE("box: " + c.box);
            // Both presses, Start and Stop, write the readouts.
            for (const char* caption : {"Stop", "Start"}) {
                Main().Paste(IDC_LOAD_IMPEDANCE, c.box);
                Main().Click(IDC_START);
                EXPECT_EQ(Main().Text(IDC_START), caption);
                EXPECT_EQ(Main().Text(IDC_ZL_VALUE), c.zl);
                EXPECT_EQ(Main().Text(IDC_GAMMA_VALUE), c.gamma);
                EXPECT_EQ(Main().Text(IDC_VMIN_VALUE), c.vmin);
                EXPECT_EQ(Main().Text(IDC_VMAX_VALUE), c.vmax);
            }
        }
        Main().Press("Escape");
    });
    EXPECT_EQ(RunProgram(script), 0);
}

TEST_F(ProgramTest, TheReadoutsAreEmptyUntilTheFirstPress) {
    Script script;
    script.Then([&] {
        for (int id : {IDC_ZL_VALUE, IDC_GAMMA_VALUE, IDC_VMIN_VALUE, IDC_VMAX_VALUE}) {
            EXPECT_EQ(Main().Text(id), "");
        }
        EXPECT_EQ(Main().Text(IDC_START), "Start");
        Main().Type(IDC_LOAD_IMPEDANCE, "50");  // typing alone changes nothing
        EXPECT_EQ(Main().Text(IDC_ZL_VALUE), "");
        EXPECT_EQ(g_dGamma, 1.0);
        Main().Press("Escape");
    });
    RunProgram(script);
}

TEST_F(ProgramTest, ALoadTypedWhileRunningReachesTheReadoutsAtStopAndTheWavesAtStart) {
    Script script;
    script.Then([&] {
        StartWith("100");
        Main().Paste(IDC_LOAD_IMPEDANCE, "225");
        Ticks(3);
        EXPECT_EQ(Main().Text(IDC_GAMMA_VALUE), "0.1429");
        EXPECT_DOUBLE_EQ(g_dGamma, 25.0 / 175.0);
        Main().Click(IDC_START);  // Stop
        EXPECT_EQ(Main().Text(IDC_GAMMA_VALUE), "0.5000");
        EXPECT_EQ(g_dGamma, 0.5);
        Main().Press("Escape");
    });
    RunProgram(script);
}

}  // namespace
