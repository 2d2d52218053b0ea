// Dialogs from templates: pixel places, modal loops that nest on one queue,
// window texts, icons and pictures from resources, help and message boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/backend.h"
#include "platform/core/dialog_units.h"
#include "platform/core/help.h"
#include "platform/core/icon.h"
#include "platform/core/message_pump.h"
#include "platform/testing/manual_clock.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::Active;
using platform::testing::Clock;
using platform::testing::Main;
using platform::testing::Script;

// Dialog units become pixels through base units of 6 x 13, rounded to nearest.
TEST(DialogUnits, ConvertAsTheLayoutTablesSay) {
    struct Case {
        int units;
        int horizontal;
        int vertical;
    };
    const Case cases[] = {{0, 0, 0},       {6, 9, 10},      {13, 20, 21},    {20, 30, 33},
                          {34, 51, 55},    {209, 314, 340}, {258, 387, 419}, {274, 411, 445},
                          {295, 443, 479}, {327, 491, 531}, {292, 438, 475}, {231, 347, 375},
                          {143, 215, 232}, {216, 324, 351}, {25, 38, 41}};
    for (const Case& c : cases) {
        EXPECT_EQ(platform::DialogUnitsToPixelsX(c.units), c.horizontal) << c.units;
        EXPECT_EQ(platform::DialogUnitsToPixelsY(c.units), c.vertical) << c.units;
    }
}

class Dialogs : public ::testing::Test {
protected:
    Dialogs() { app.m_pMainWnd = &dialog; }

    INT_PTR Run(Script& script) {
        INT_PTR result = 0;
        script.Run([&] { result = dialog.DoModal(); });
        return result;
    }

    Resources resources;
    TestApp app;
    MainDialog dialog;
};

TEST_F(Dialogs, ControlsStandAtTheirTemplatePlacesAndTheMenuAboveTheClientArea) {
    Script script;
    script.Then([&] {
        const RECT go = Active().ControlRect(IDC_GO);  // 10, 10, 50 x 14 units
        EXPECT_EQ(go.left, 15);
        EXPECT_EQ(go.top, 16);
        EXPECT_EQ(go.right - go.left, 75);
        EXPECT_EQ(go.bottom - go.top, 23);
        const SIZE client = Active().ClientSize();
        EXPECT_EQ(client.cx, kClientWidth);
        EXPECT_EQ(client.cy, kClientHeight);
        const RECT frame = Active().WindowRect();
        EXPECT_GT(frame.bottom - frame.top, kClientHeight);  // the menu bar's height on top
        Active().Press("Escape");
    });
    Run(script);
}

TEST_F(Dialogs, TheMainDialogIsCentredOnTheScreenAndABoxOverItsOwner) {
    CDialog box(IDD_BOX);
    dialog.box = &box;
    Script script;
    RECT main{}, owned{};
    script.Then([&] { Active().ChooseMenu(ID_OPEN_BOX); })
        .Then([&] {
            main = Main().WindowRect();
            owned = Active().WindowRect();
            Active().Press("Escape");
        })
        .Then([&] { Active().Press("Escape"); });
    Run(script);
    const auto centre = [](const RECT& r) {
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    EXPECT_NEAR(centre(owned).x, centre(main).x, 1);
    EXPECT_NEAR(centre(owned).y, centre(main).y, 1);
}

TEST_F(Dialogs, AnOwnedDialogNestsItsLoopWhileTheOwnerKeepsItsTimerAndPaint) {
    CDialog box(IDD_BOX);
    dialog.box = &box;
    Script script;
    for (int showing = 0; showing < 2; ++showing) {
        script
            .Then([&] {
                dialog.SetTimer(1, 85, nullptr);
                dialog.timerTicks = 0;
                Active().ChooseMenu(ID_OPEN_BOX);
            })
            .Then([&] {
                EXPECT_EQ(Active().Caption(), "Box");
                EXPECT_FALSE(Main().IsEnabled());
                Clock().Advance(850);
                EXPECT_EQ(dialog.timerTicks, 10);
                const int paints = dialog.paints;
                dialog.Invalidate(TRUE);
                Clock().Advance(85);
                EXPECT_EQ(dialog.paints, paints + 1);
                // The owner takes no input: neither clicks, nor menus, nor keys.
                Main().Click(IDC_GO);
                Main().ChooseMenu(ID_OPEN_BOX);
                Main().CloseBox();
                Active().Press("Alt+F4");  // ends the box only
            })
            .Then([&] {
                EXPECT_TRUE(Main().IsEnabled());
                EXPECT_EQ(box.m_hWnd, nullptr);
                Clock().Advance(85);
                EXPECT_EQ(dialog.timerTicks, 12);
                dialog.KillTimer(1);
            });
    }
    script.Then([&] { Active().Press("Escape"); });
    EXPECT_EQ(Run(script), IDCANCEL);
    EXPECT_EQ(dialog.log.end() - std::remove(dialog.log.begin(), dialog.log.end(), "go"), 0);
}

TEST_F(Dialogs, TimersGoAwayWithTheirWindow) {
    Script script;
    script.Then([&] {
        dialog.SetTimer(1, 85, nullptr);
        Active().Press("Escape");
    });
    Run(script);
    const int ticks = dialog.timerTicks;
    Clock().Advance(1000);
    EXPECT_EQ(dialog.timerTicks, ticks);
}

// A timer set without an identifier gets one that no timer of its window
// has: what SetTimer returns is what its WM_TIMER messages carry and what
// KillTimer takes, and the window's other timers go on as they were.
TEST_F(Dialogs, ATimerSetWithoutAnIdentifierGetsOneOfItsOwn) {
    Script script;
    script.Then([&] {
        const UINT_PTR alone = dialog.SetTimer(0, 100, nullptr);
        EXPECT_NE(alone, 0u);
        dialog.log.clear();
        Clock().Advance(100);
        EXPECT_EQ(dialog.log, std::vector<std::string>{"timer " + std::to_string(alone)});
        EXPECT_TRUE(dialog.KillTimer(alone));
        EXPECT_FALSE(dialog.KillTimer(alone));

        ASSERT_EQ(dialog.SetTimer(1, 85, nullptr), 1u);
        const UINT_PTR second = dialog.SetTimer(0, 100, nullptr);
        EXPECT_NE(second, 0u);
        EXPECT_NE(second, 1u);
        dialog.log.clear();
        Clock().Advance(100);
        EXPECT_EQ(dialog.log,
                  (std::vector<std::string>{"timer 1", "timer " + std::to_string(second)}));
        EXPECT_TRUE(dialog.KillTimer(second));
        dialog.log.clear();
        Clock().Advance(170);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"timer 1", "timer 1"}));
        EXPECT_TRUE(dialog.KillTimer(1));
        Active().Press("Escape");
    });
    Run(script);
}

TEST_F(Dialogs, GetWindowTextKeepsAtMostOneLessThanTheBuffer) {
    Script script;
    script.Then([&] {
        Active().Type(IDC_EDIT, "Hello world");
        CWnd* edit = dialog.GetDlgItem(IDC_EDIT);
        struct Case {
            int size;
            int copied;
            std::string text;
        };
        for (const Case& c : {Case{1, 0, ""}, Case{2, 1, "H"}, Case{6, 5, "Hello"},
                              Case{12, 11, "Hello world"}, Case{20, 11, "Hello world"}}) {
            char buffer[32];
            std::fill(std::begin(buffer), std::end(buffer), 'x');
            EXPECT_EQ(edit->GetWindowText(buffer, c.size), c.copied);
            EXPECT_EQ(std::string(buffer), c.text);
            EXPECT_EQ(buffer[c.size], 'x');  // nothing written past the buffer
        }
        char untouched = 'x';
        EXPECT_EQ(edit->GetWindowText(&untouched, 0), 0);
        EXPECT_EQ(untouched, 'x');
        std::string all;
        edit->GetWindowText(all);
        EXPECT_EQ(all, "Hello world");
        EXPECT_EQ(dialog.GetDlgItem(999), nullptr);
        Active().Press("Escape");
    });
    Run(script);
}

TEST_F(Dialogs, TextCrossesAsWindows1252OneByteACharacter) {
    Script script;
    script.Then([&] {
        CWnd* edit = dialog.GetDlgItem(IDC_EDIT);
        std::string text;
        Active().Type(IDC_EDIT, "Ol\xE9 \x80");  // é and the euro sign
        edit->GetWindowText(text);
        EXPECT_EQ(text, "Ol\xE9 \x80");
        // Characters without a byte become '?', one each, surrogate pairs too.
        Active().PasteUtf8(IDC_EDIT, "a\u03A9b\U0001F600c\u20AC");
        edit->GetWindowText(text);
        EXPECT_EQ(text, "a?b?c\x80");
        // A pasted megabyte is taken whole.
        const std::string big(1 << 20, '7');
        Active().Paste(IDC_EDIT, big);
        EXPECT_EQ(edit->GetWindowTextLength(), 1 << 20);
        char buffer[20];
        EXPECT_EQ(edit->GetWindowText(buffer, 20), 19);
        // Statics show their text as plain text, with the mnemonic mark.
        dialog.GetDlgItem(IDC_READOUT)->SetWindowText("<b>&x</b>");
        EXPECT_EQ(Active().Text(IDC_READOUT), "<b>&x</b>");
        Active().Press("Escape");
    });
    Run(script);
}

TEST_F(Dialogs, IconsAndPicturesComeFromTheResourceFiles) {
    HICON good = app.LoadIcon(IDI_GOOD);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(app.LoadIcon(IDI_GOOD), good);  // loaded once, shared
    EXPECT_EQ(app.LoadIcon(IDI_CORRUPT), nullptr);
    EXPECT_EQ(app.LoadIcon(12345), nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);

    MainDialog pictures(IDD_PICTURES);
    Script script;
    script.Then([&] {
        // The icon of the system size (32 x 32) is picked out of the group.
        pictures.Invalidate(FALSE);
        {
            CPaintDC dc(&pictures);
            dc.DrawIcon(0, 0, good);
        }
        // The big and the small icon are kept apart, and the desktop gets
        // the pixels of whichever is set.
        EXPECT_EQ(pictures.SetIcon(good, TRUE), nullptr);
        EXPECT_EQ(reinterpret_cast<HICON>(pictures.SendMessage(WM_GETICON, ICON_BIG)), good);
        EXPECT_EQ(reinterpret_cast<HICON>(pictures.SendMessage(WM_GETICON, ICON_SMALL)), nullptr);
        EXPECT_TRUE(Active().WindowIcon(32).pixels == good->Image().pixels);
        EXPECT_EQ(pictures.SetIcon(nullptr, TRUE), good);
        EXPECT_TRUE(Active().WindowIcon(32).pixels.empty());
        EXPECT_EQ(pictures.SetIcon(good, FALSE), nullptr);
        EXPECT_EQ(reinterpret_cast<HICON>(pictures.SendMessage(WM_GETICON, ICON_SMALL)), good);
        EXPECT_EQ(reinterpret_cast<HICON>(pictures.SendMessage(WM_GETICON, ICON_BIG)), nullptr);
        EXPECT_TRUE(Active().WindowIcon(32).pixels == good->Image().pixels);
        const RECT picture = Active().ControlRect(IDC_GOOD_PICTURE);
        EXPECT_EQ(picture.right - picture.left, 21);  // the bitmap's size, not the template's
        EXPECT_EQ(picture.bottom - picture.top, 9);
        const RECT corrupt = Active().ControlRect(IDC_CORRUPT_PICTURE);
        EXPECT_EQ(corrupt.right - corrupt.left, 15);
        Active().Press("Escape");
    });
    script.Run([&] { pictures.DoModal(); });
}

// The help page is found from the test program's own file, as the program's
// is: <dir>/../share/platform_tests/platform_tests.html as if installed, or
// <dir>/platform_tests.html beside it as in a build tree.
class Help : public Dialogs {
protected:
    Help() {
        platform::SetHelpLauncher([this](const std::filesystem::path& file, DWORD topic) {
            opened.emplace_back(file, topic);
            return launcherSucceeds;
        });
    }
    ~Help() override {
        platform::SetHelpLauncher(nullptr);
        RemovePages();
    }

    // Where the backend cannot tell the program's own file (the headless
    // backend built for Windows or the web), there is no help page to find.
    void SetUp() override {
        if (Program().empty()) {
            GTEST_SKIP() << "the program's own file is unknown here";
        }
    }

    static std::filesystem::path Program() { return platform::TheBackend().ProgramFile(); }
    static std::filesystem::path PageBesideTheProgram() {
        return Program().replace_extension(".html");
    }
    static std::filesystem::path ShareDirectory() {
        return Program().parent_path().parent_path() / "share";
    }
    static std::filesystem::path InstalledPage() {
        return ShareDirectory() / Program().stem() / PageBesideTheProgram().filename();
    }
    static void WritePage(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "<p>help</p>";
    }
    static void RemovePages() {
        if (Program().empty()) {
            return;
        }
        std::filesystem::remove(PageBesideTheProgram());
        std::filesystem::remove(InstalledPage());
        std::filesystem::remove(InstalledPage().parent_path());
        std::filesystem::remove(ShareDirectory());  // only if the test made it, empty
    }

    std::vector<std::pair<std::filesystem::path, DWORD>> opened;
    bool launcherSucceeds = true;
};

TEST_F(Help, F1OpensTheHelpPageAtTheTopicOfTheDialogWithTheFocus) {
    WritePage(PageBesideTheProgram());
    CDialog box(IDD_BOX);
    dialog.box = &box;
    Script script;
    script
        .Then([&] {
            Active().Press("F1");
            for (const char* chord : {"Shift+F1", "Ctrl+F1", "Alt+F1"}) {
                Active().Press(chord);
            }
            Active().ChooseMenu(ID_OPEN_BOX);
        })
        .Then([&] {
            Active().Press("F1");
            Active().Press("Escape");
        })
        .Then([&] { Active().Press("Escape"); });
    Run(script);
    using Opened = std::vector<std::pair<std::filesystem::path, DWORD>>;
    EXPECT_EQ(opened, (Opened{{PageBesideTheProgram(), 0x20000 + IDD_MAIN},
                              {PageBesideTheProgram(), 0x20000 + IDD_BOX}}));
}

// An installed program's page is in its share directory, and a build tree's
// beside the program; a directory of the page's name is no page.
TEST_F(Help, TheHelpPageIsTheInstalledOneElseTheOneBesideTheProgram) {
    enum class Layout { Installed, BesideTheProgram, Both, DirectoryInstalledPageBeside };
    const std::pair<Layout, std::filesystem::path> cases[] = {
        {Layout::Installed, InstalledPage()},
        {Layout::BesideTheProgram, PageBesideTheProgram()},
        {Layout::Both, InstalledPage()},
        {Layout::DirectoryInstalledPageBeside, PageBesideTheProgram()},
    };
    for (const auto& [layout, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(layout));
        RemovePages();
        if (layout == Layout::Installed || layout == Layout::Both) {
            WritePage(InstalledPage());
        }
        if (layout != Layout::Installed) {
            WritePage(PageBesideTheProgram());
        }
        if (layout == Layout::DirectoryInstalledPageBeside) {
            std::filesystem::create_directories(InstalledPage());
        }
        opened.clear();
        app.m_pMainWnd = &dialog;
        Script script;
        script.Then([] { Active().Press("F1"); }).Then([] { Active().Press("Escape"); });
        Run(script);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].first, expected);
    }
}

TEST_F(Help, WithoutAHelpFileAMessageBoxSaysSo) {
    for (bool fileExists : {false, true}) {
        SCOPED_TRACE(fileExists ? "the viewer fails" : "no help file");
        if (fileExists) {
            WritePage(PageBesideTheProgram());
            launcherSucceeds = false;
        }
        app.m_pMainWnd = &dialog;
        Script script;
        script.Then([&] { Active().Press("F1"); })
            .Then([&] {
                EXPECT_EQ(Active().Caption(), "TestApp");
                EXPECT_FALSE(Main().IsEnabled());
                bool found = false;
                for (CWnd* focus = CWnd::GetFocus(); focus != nullptr; focus = nullptr) {
                    found = focus->GetDlgCtrlID() == IDOK;
                }
                EXPECT_TRUE(found);
                Active().Press("F1");  // a box has no help: no second box
                EXPECT_EQ(platform::MessagePump::Instance().ModalDialogs().size(), 2u);
                Active().Press("Enter");
            })
            .Then([&] { Active().Press("Escape"); });
        Run(script);
    }
}

}  // namespace
