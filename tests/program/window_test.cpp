// The program's windows: start-up focus, every way of ending, the About box
// over a running animation, help, icons and labels.
#include "model/line_parameters.h"
#include "platform/core/icon.h"
#include "platform/core/message_pump.h"
#include "platform/core/pixel_color.h"
#include "platform/framework/CWnd.h"
#include "program_fixture.h"

namespace {

TEST_F(ProgramTest, StartsWithTheFocusOnStartAndTabAlternatesWithTheBox) {
    Script script;
    script.Then([&] {
        EXPECT_EQ(Main().Caption(), "Tarvelo");
        EXPECT_EQ(Main().FocusedId(), IDC_START);
        Main().Press("Tab");
        EXPECT_EQ(Main().FocusedId(), IDC_LOAD_IMPEDANCE);
        Main().Press("Tab");
        EXPECT_EQ(Main().FocusedId(), IDC_START);
        Main().Press("Enter");  // presses Start
        EXPECT_EQ(Main().Text(IDC_START), "Stop");
        Main().Press("Space");  // and Stop
        EXPECT_EQ(Main().Text(IDC_START), "Start");
        Main().Press("Escape");
    });
    EXPECT_EQ(RunProgram(script), 0);
}

TEST_F(ProgramTest, EveryWayOfEndingEndsTheProgramWithStatusZeroAlsoWhileRunning) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"Enter in the box",
         [] {
             Main().Press("Tab");
             Main().Press("Enter");
         }},
        {"Escape", [] { Main().Press("Escape"); }},
        {"Quit", [] { Main().ChooseMenu(IDCANCEL); }},
        {"the close box", [] { Main().CloseBox(); }},
        {"Alt+F4", [] { Main().Press("Alt+F4"); }},
        {"the keys of the menu",
         [] {
             Main().Press("Alt+F");
             Main().Press("Q");
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        StartOfProcess();
        Script script;
        // Structured bindings are named in init-captures: clang 14 cannot
        // capture them otherwise.
        script.Then([&, &end = end] {
            StartWith("100");
            Ticks(2);
            end();
        });
        EXPECT_EQ(RunProgram(script), 0);
        EXPECT_EQ(theApp.m_pMainWnd, nullptr);
        EXPECT_EQ(g_nFrame, 3);
        Ticks(5);  // the timer went with the window
        EXPECT_EQ(g_nFrame, 3);
    }
}

TEST_F(ProgramTest, TheAboutBoxLeavesTheAnimationRunningAndTakesAllInput) {
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"OK", [] { Active().Click(IDOK); }},
        {"Escape", [] { Active().Press("Escape"); }},
        {"the close box", [] { Active().CloseBox(); }},
        {"Alt+F4", [] { Active().Press("Alt+F4"); }},
    };
    const double gamma = ComputeLineParameters(100).dGamma;
    int frame = 1;  // the frame on screen, counted from the ticks given
    Script script;
    script.Then([&] { StartWith("100"); });
    for (const auto& [name, close] : closings) {
        script.Then([&] { Main().ChooseMenu(ID_FILE_ABOUT); })
            .Then([&, name = name, &close = close] {
                SCOPED_TRACE(name);
                EXPECT_EQ(Active().Caption(), "About Tarvelo");
                EXPECT_FALSE(Main().IsEnabled());
                Ticks(10);
                frame += 10;
                EXPECT_EQ(g_nFrame, frame);
                // The main dialog takes no input meanwhile.
                Main().Click(IDC_START);
                Main().ChooseMenu(ID_FILE_ACCUMULATE);
                Main().CloseBox();
                EXPECT_EQ(Main().Text(IDC_START), "Stop");
                close();
            })
            .Then([&] {
                EXPECT_TRUE(Main().IsEnabled());
                EXPECT_EQ(Main().Text(IDC_START), "Stop");
                Ticks(1);
                frame += 1;
                EXPECT_EQ(g_nFrame, frame);
                ExpectedPicture expected;  // not in accumulate mode
                expected.DrawFrame(frame, gamma);
                EXPECT_EQ(CompareWithMainDialog(expected), "");
            });
    }
    script.Then([] { Main().Press("Escape"); });
    EXPECT_EQ(RunProgram(script), 0);
}

TEST_F(ProgramTest, TheAboutBoxLooksTheSameEveryTimeWithItsPictureAtTheBitmapsSize) {
    Script script;
    for (int showing = 0; showing < 2; ++showing) {
        script.Then([] { Main().ChooseMenu(ID_FILE_ABOUT); }).Then([] {
            EXPECT_EQ(Active().ClientSize().cx, 347);
            EXPECT_EQ(Active().ClientSize().cy, 232);
            const RECT ok = Active().ControlRect(IDOK);
            EXPECT_EQ(ok.left, 261);
            EXPECT_EQ(ok.top, 11);
            EXPECT_EQ(Active().FocusedId(), IDOK);
            const RECT picture = Active().ControlRectAt(7);
            EXPECT_EQ(picture.left, 11);
            EXPECT_EQ(picture.top, 137);
            EXPECT_EQ(picture.right - picture.left, 324);
            EXPECT_EQ(picture.bottom - picture.top, 40);
            Active().Press("Enter");  // OK, the default button
        });
    }
    script.Then([] { Main().Press("Escape"); });
    EXPECT_EQ(RunProgram(script), 0);
}

TEST_F(ProgramTest, F1WithoutAHelpFileSaysThatHelpFailed) {
    Script script;
    script.Then([] { Main().Press("F1"); })
        .Then([] {
            EXPECT_EQ(Active().Text(IDC_STATIC), "Failed to launch help.");
            EXPECT_FALSE(Main().IsEnabled());
            Active().Press("Enter");
        })
        .Then([] {
            Main().Press("Shift+F1");  // no help with a modifier
            Main().ChooseMenu(ID_FILE_ABOUT);
        })
        .Then([] { Active().Press("F1"); })
        .Then([] {
            // Over the About box the message box takes all input.
            const auto& open = platform::MessagePump::Instance().ModalDialogs();
            ASSERT_EQ(open.size(), 3u);
            EXPECT_EQ(platform::testing::WindowDriver(open[1]).Caption(), "About Tarvelo");
            EXPECT_FALSE(platform::testing::WindowDriver(open[1]).IsEnabled());
            Active().Press("Escape");
        })
        .Then([] { Active().Press("Escape"); })
        .Then([] { Main().Press("Escape"); });
    EXPECT_EQ(RunProgram(script), 0);
}

TEST_F(ProgramTest, MinimisedAPaintDrawsTheIconInTheMiddleAndNoStrip) {
    Script script;
    script.Then([] {
        CWnd* main = AfxGetMainWnd();
        HICON icon = theApp.LoadIcon(IDR_MAINFRAME);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(reinterpret_cast<HICON>(main->SendMessage(WM_QUERYDRAGICON)), icon);
        Main().Minimize();
        main->Invalidate(TRUE);
        main->UpdateWindow();
        const platform::PixelImage& image = icon->Image();
        const int left = (491 - 32 + 1) / 2;
        const int top = (475 - 32 + 1) / 2;
        for (int y = 0; y < 475; y += 3) {
            for (int x = 0; x < 491; x += 3) {
                const bool inIcon = x >= left && x < left + 32 && y >= top && y < top + 32;
                const COLORREF expected =
                    inIcon ? platform::ToColorRef(image.pixels[(y - top) * 32 + (x - left)])
                           : RGB(192, 192, 192);
                ASSERT_EQ(Main().Pixel(x, y), expected) << x << "," << y;
            }
        }
        Main().Restore();
        Main().Press("Escape");
    });
    RunProgram(script);
}

// The caption and the task bar show icon 128, big and small.
TEST_F(ProgramTest, TheMainWindowCarriesTheProgramIcon) {
    Script script;
    script.Then([] {
        HICON icon = theApp.LoadIcon(IDR_MAINFRAME);
        ASSERT_NE(icon, nullptr);
        CWnd* main = AfxGetMainWnd();
        EXPECT_EQ(reinterpret_cast<HICON>(main->SendMessage(WM_GETICON, ICON_BIG)), icon);
        EXPECT_EQ(reinterpret_cast<HICON>(main->SendMessage(WM_GETICON, ICON_SMALL)), icon);
        // What the desktop gets: the icon's own 32 x 32 pixels.
        const platform::PixelImage shown = Main().WindowIcon(32);
        EXPECT_EQ(shown.width, 32);
        EXPECT_EQ(shown.height, 32);
        EXPECT_TRUE(shown.pixels == icon->Image().pixels);
        Main().Press("Escape");
    });
    RunProgram(script);
}

}  // namespace
