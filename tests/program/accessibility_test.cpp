// What a screen reader is told about the program, read through Qt's
// accessibility headless: names, roles and labels; the strips' descriptions
// through Start, Stop, ticks and Accumulate; and a load impedance set by a
// screen reader, which must leave what typing leaves.
#include <string>
#include <string_view>
#include <tuple>

#include "expected_readouts.h"
#include "platform/testing/accessibility_view.h"
#include "program_fixture.h"

namespace {

using platform::testing::AccessibleControl;
using platform::testing::AccessibleDeleteText;
using platform::testing::AccessibleInsertText;
using platform::testing::AccessibleNode;
using platform::testing::AccessibleSetText;
using platform::testing::AccessibleText;
using platform::testing::AccessibleTree;
using platform::testing::FindAccessible;

struct Strips {
    std::string incident, reflected, total;
};

Strips StripDescriptions() {
    HWND main = Main().Handle();
    return {FindAccessible(main, "image", "V+ incident wave").description,
            FindAccessible(main, "image", "V- reflected wave").description,
            FindAccessible(main, "image", "(V+) + (V-) total").description};
}

TEST_F(ProgramTest, AScreenReaderFindsEveryPartByItsName) {
    Script script;
    script.Then([&] {
        HWND main = Main().Handle();
        EXPECT_EQ(AccessibleTree(main).front().role, "dialog");
        EXPECT_EQ(AccessibleTree(main).front().name, "Tarvelo");

        const AccessibleNode box = AccessibleControl(main, IDC_LOAD_IMPEDANCE);
        EXPECT_EQ(box.role, "text");
        EXPECT_EQ(box.name, "Load Impedance");
        EXPECT_EQ(box.labelledBy, "Load Impedance");
        EXPECT_TRUE(box.editable && box.focusable);

        const AccessibleNode start = AccessibleControl(main, IDC_START);
        EXPECT_EQ(start.role, "push button");
        EXPECT_EQ(start.name, "Start");
        EXPECT_TRUE(start.focused);

        // Each readout reads, by its caption, the model's number for the load
        // typed.
        for (const std::string_view load : {"100", "12.7", "-75"}) {
            SCOPED_TRACE(load);
            StartWith(load);
            const Readouts expected = ExpectedReadouts(load);
            const std::tuple<int, std::string, std::string> readouts[] = {
                {IDC_ZL_VALUE, "ZL", expected.zl},
                {IDC_GAMMA_VALUE, "Reflection Coefficient", expected.gamma},
                {IDC_VMIN_VALUE, "Vmin", expected.vmin},
                {IDC_VMAX_VALUE, "Vmax", expected.vmax},
            };
            for (const auto& [id, caption, value] : readouts) {
                const AccessibleNode readout = AccessibleControl(main, id);
                EXPECT_EQ(readout.labelledBy, caption);
                EXPECT_EQ(readout.name, value);
            }
            Main().Click(IDC_START);  // Stop
        }
        EXPECT_EQ(FindAccessible(main, "label", "75").labelledBy, "Zo");
        Main().Press("Escape");
    });
    RunProgram(script);
}

TEST_F(ProgramTest, TheStripsDescriptionsFollowThePressesAndAccumulateButNotTheTicks) {
    Script script;
    script.Then([&] {
        const std::string none = "No wave yet: type a load impedance and press Start.";
        EXPECT_EQ(StripDescriptions().incident, none);
        EXPECT_EQ(StripDescriptions().total, none);

        StartWith("117");
        const Strips running = StripDescriptions();
        EXPECT_EQ(running.incident, "Incident wave of amplitude 1, travelling towards the load.");
        EXPECT_EQ(running.reflected,
                  "Reflected wave of amplitude 0.2188, upright (reflection coefficient 0.2188), "
                  "travelling back from the load.");
        EXPECT_EQ(running.total,
                  "Total of both waves, whose amplitude along the line lies between Vmin 0.7813 "
                  "and Vmax 1.2188.");
        Ticks(20);
        EXPECT_EQ(StripDescriptions().total, running.total);

        Main().ChooseMenu(ID_FILE_ACCUMULATE);
        EXPECT_EQ(StripDescriptions().total,
                  running.total +
                      " Accumulate is on: the old positions of the total stay and trace its "
                      "envelope.");
        Main().Paste(IDC_LOAD_IMPEDANCE, "50");
        Main().Click(IDC_START);  // Stop, with the new load's numbers
        EXPECT_EQ(StripDescriptions().reflected,
                  "Stopped. Reflected wave of amplitude 0.2000, inverted (reflection "
                  "coefficient -0.2000), travelling back from the load.");
        Main().ChooseMenu(ID_FILE_ACCUMULATE);
        EXPECT_EQ(StripDescriptions().total,
                  "Stopped. Total of both waves, whose amplitude along the line lies between "
                  "Vmin 0.8000 and Vmax 1.2000.");
        Main().Press("Escape");
    });
    RunProgram(script);
}

// What a screen reader says at once after a press: the run state and the
// model's numbers for the load typed, or the mode chosen; a tick says
// nothing new.
TEST_F(ProgramTest, APressIsAnnouncedWithItsNumbers) {
    Script script;
    script.Then([&] {
        HWND main = Main().Handle();
        const auto said = [&] {
            std::string text;
            for (const AccessibleNode& node : AccessibleTree(main)) {
                if (node.role == "notification") {
                    EXPECT_EQ(text, "") << "a second notification";
                    text = node.name;
                }
            }
            return text;
        };
        const auto numbers = [](std::string_view load) {
            const Readouts r = ExpectedReadouts(load);
            return " Reflection coefficient " + r.gamma + ", Vmin " + r.vmin + ", Vmax " + r.vmax +
                   ".";
        };
        EXPECT_EQ(said(), "") << "nothing before the first press";

        StartWith("117");
        EXPECT_EQ(said(), "Started." + numbers("117"));
        EXPECT_EQ(said(), "Started. Reflection coefficient 0.2188, Vmin 0.7813, Vmax 1.2188.");
        Ticks(20);
        EXPECT_EQ(said(), "Started." + numbers("117"));

        Main().Paste(IDC_LOAD_IMPEDANCE, "-75");
        Main().Click(IDC_START);
        EXPECT_EQ(said(), "Stopped." + numbers("-75"));
        Main().ChooseMenu(ID_FILE_ACCUMULATE);
        EXPECT_EQ(said(), "Accumulate on.");
        Main().ChooseMenu(ID_FILE_ACCUMULATE);
        EXPECT_EQ(said(), "Accumulate off.");
        Main().Paste(IDC_LOAD_IMPEDANCE, "0");
        Main().Click(IDC_START);
        EXPECT_EQ(said(), "Started." + numbers("0"));
        Main().Press("Escape");
    });
    RunProgram(script);
}

// A screen reader's text goes in as typed text does: up to the first line
// break and without control characters; the readouts of a press then agree
// with those of the same text typed.
TEST_F(ProgramTest, TextSetByAScreenReaderIsWhatTypingLeaves) {
    struct Case {
        std::string given;  // UTF-8, as AT-SPI hands it over
        std::string typed;  // the same characters typed, single-byte
    };
    const Case cases[] = {
        {"100", "100"},
        {"  +100", "  +100"},
        {"12.7", "12.7"},
        {"1\t00", "100"},
        {"50\nsecond line", "50"},
        {"75\r\n", "75"},
        {"\xE2\x82\xAC"
         "5",
         "\x80"
         "5"},  // the euro sign, in the code page
        {"75abcdefghijklmnopqrst", "75abcdefghijklmnopqrst"},
    };
    Script script;
    script.Then([&] {
        HWND main = Main().Handle();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.given);
            Main().Paste(IDC_LOAD_IMPEDANCE, "");
            Main().Type(IDC_LOAD_IMPEDANCE, c.typed);
            const std::string typedText = Main().Text(IDC_LOAD_IMPEDANCE);
            Main().Click(IDC_START);
            const std::string typedGamma = Main().Text(IDC_GAMMA_VALUE);
            const std::string typedZl = Main().Text(IDC_ZL_VALUE);

            AccessibleSetText(main, IDC_LOAD_IMPEDANCE, "something else");
            AccessibleSetText(main, IDC_LOAD_IMPEDANCE, c.given);
            EXPECT_EQ(Main().Text(IDC_LOAD_IMPEDANCE), typedText);
            Main().Click(IDC_START);
            EXPECT_EQ(Main().Text(IDC_GAMMA_VALUE), typedGamma);
            EXPECT_EQ(Main().Text(IDC_ZL_VALUE), typedZl);
        }
        // A character beyond the code page stays whole in the box, as typed
        // by an input method, and reads as '?' like any such character.
        AccessibleSetText(main, IDC_LOAD_IMPEDANCE,
                          "\xC5\x91"
                          "100");
        EXPECT_EQ(AccessibleText(main, IDC_LOAD_IMPEDANCE),
                  "\xC5\x91"
                  "100");
        EXPECT_EQ(Main().Text(IDC_LOAD_IMPEDANCE), "?100");
        Main().Press("Escape");
    });
    RunProgram(script);
}

TEST_F(ProgramTest, AScreenReaderEditsTheBoxInPlaceButNotWhileAboutIsOpen) {
    Script script;
    script.Then([&] {
        HWND main = Main().Handle();
        AccessibleSetText(main, IDC_LOAD_IMPEDANCE, "15");
        AccessibleInsertText(main, IDC_LOAD_IMPEDANCE, 1, "0");
        EXPECT_EQ(AccessibleText(main, IDC_LOAD_IMPEDANCE), "105");
        EXPECT_EQ(platform::testing::AccessibleCaret(main, IDC_LOAD_IMPEDANCE), 2);
        AccessibleDeleteText(main, IDC_LOAD_IMPEDANCE, 2, 3);
        EXPECT_EQ(Main().Text(IDC_LOAD_IMPEDANCE), "10");
        Main().Type(IDC_LOAD_IMPEDANCE, "");  // the focus in the box, for its keys
        Main().Press("Ctrl+Z");               // a screen reader's edit undoes as a paste does
        EXPECT_EQ(Main().Text(IDC_LOAD_IMPEDANCE), "105");
        Main().ChooseMenu(ID_FILE_ABOUT);
    });
    script.Then([&] {
        EXPECT_EQ(AccessibleTree(Active().Handle()).front().name, "About Tarvelo");
        EXPECT_EQ(AccessibleTree(Active().Handle()).front().role, "dialog");
        // The main dialog takes no input now, from keys or a screen reader.
        AccessibleSetText(Main().Handle(), IDC_LOAD_IMPEDANCE, "999");
        EXPECT_EQ(Main().Text(IDC_LOAD_IMPEDANCE), "105");
        Active().Press("Escape");
    });
    script.Then([&] { Main().Press("Escape"); });
    RunProgram(script);
}

TEST_F(ProgramTest, TheHelpFailureIsAnAlertWithItsText) {
    Script script;
    script.Then([&] { Main().Press("F1"); });
    script.Then([&] {
        const std::vector<AccessibleNode> box = AccessibleTree(Active().Handle());
        EXPECT_EQ(box.front().role, "alert");
        bool said = false;
        for (const AccessibleNode& node : box) {
            said = said || (node.role == "label" && node.name == "Failed to launch help.");
        }
        EXPECT_TRUE(said);
        Active().Press("Enter");
    });
    script.Then([&] { Main().Press("Escape"); });
    RunProgram(script);
}

}  // namespace
