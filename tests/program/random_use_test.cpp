// A long, random but repeatable session of clicks, keys, texts, menu choices,
// window actions and ticks: nothing may crash or hang, and the animation's
// state stays consistent throughout.
#include <random>

#include "program_fixture.h"

namespace {

// Bytes of every kind: digits, signs, blanks, control characters and bytes
// above 127.
std::string RandomText(std::mt19937& rng) {
    static const std::string kAlphabet = "0123456789+- .e\t\x01\x7F\x80\xE9\xFFz";
    std::string text(std::uniform_int_distribution<int>(0, 30)(rng), ' ');
    for (char& c : text) {
        c = kAlphabet[std::uniform_int_distribution<std::size_t>(0, kAlphabet.size() - 1)(rng)];
    }
    return text;
}

void ActOnTheMainDialog(std::mt19937& rng) {
    switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
        case 0:
        case 1:
            Main().Click(IDC_START);
            break;
        case 2:
            Main().Paste(IDC_LOAD_IMPEDANCE, RandomText(rng));
            break;
        case 3:
            Main().Type(IDC_LOAD_IMPEDANCE, RandomText(rng));
            break;
        case 4:
            Main().ChooseMenu(ID_FILE_ACCUMULATE);
            break;
        case 5:
            Main().ChooseMenu(ID_FILE_ABOUT);
            break;
        case 6:
            Main().Press("Tab");
            break;
        case 7:
            Main().Minimize();
            platform::testing::Clock().Advance(170);
            Main().Restore();
            break;
        case 8:
            Main().ResizeClient(std::uniform_int_distribution<int>(50, 800)(rng),
                                std::uniform_int_distribution<int>(50, 700)(rng));
            break;
        case 9:
            Main().Press("F1");
            break;
        default:
            platform::testing::Clock().Advance(std::uniform_int_distribution<int>(0, 2000)(rng));
    }
}

// In the About box or a message box: a few ticks, then one way of closing it.
void ActOnABox(std::mt19937& rng) {
    platform::testing::Clock().Advance(std::uniform_int_distribution<int>(0, 500)(rng));
    Main().Click(IDC_START);  // the main dialog takes no input meanwhile
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0:
            Active().Press("Escape");
            break;
        case 1:
            Active().Press("Enter");
            break;
        case 2:
            Active().Press("Alt+F4");
            break;
        default:
            Active().CloseBox();
            break;
    }
}

TEST_F(ProgramTest, ALongRandomSessionKeepsEverythingConsistent) {
    std::mt19937 rng(20261215);
    Script script;
    for (int step = 0; step < 400; ++step) {
        script.Then([&] {
            const bool inABox = platform::MessagePump::Instance().ModalDialogs().size() > 1;
            const std::string captionBefore = Main().Text(IDC_START);
            if (inABox) {
                ActOnABox(rng);
                EXPECT_EQ(Main().Text(IDC_START), captionBefore);
            } else {
                ActOnTheMainDialog(rng);
            }
            const std::string caption = Main().Text(IDC_START);
            ASSERT_TRUE(caption == "Start" || caption == "Stop") << caption;
            ASSERT_GE(g_nFrame, 0);
            ASSERT_LE(g_nFrame, LAST_FRAME);
            if (caption == "Start") {
                const int frame = g_nFrame;
                platform::testing::Clock().Advance(TICK_PERIOD_MS * 3);
                EXPECT_EQ(g_nFrame, frame);  // stopped: no tick arrives
            }
        });
    }
    script
        .Then([] {
            while (platform::MessagePump::Instance().ModalDialogs().size() > 1) {
                Active().Press("Escape");
            }
        })
        .Then([] { Main().Press("Escape"); });
    EXPECT_EQ(RunProgram(script), 0);
}

}  // namespace
