// The program's labels and readouts in the dialog font that stands in for
// the template's: every text fits its box, with the longest readouts.
#include "program_fixture.h"

namespace {

TEST_F(ProgramTest, EveryLabelFitsItsBox) {
    Script script;
    script
        .Then([] {
            Main().Click(IDC_START);  // readouts with texts
            Main().Click(IDC_START);
            EXPECT_EQ(Main().TextsThatDoNotFit(), std::vector<std::string>{});
            Main().ChooseMenu(ID_FILE_ABOUT);
        })
        .Then([] {
            EXPECT_EQ(Active().TextsThatDoNotFit(), std::vector<std::string>{});
            Active().Press("Escape");
        })
        .Then([] { Main().Press("Escape"); });
    RunProgram(script);
}

}  // namespace
