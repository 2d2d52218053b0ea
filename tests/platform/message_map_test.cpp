// Message maps and command routing: a class's map, then its bases', then
// default handling; unhandled commands travel on to the owner and the
// application.
#include <gtest/gtest.h>

#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::Active;
using platform::testing::Main;
using platform::testing::Script;

// A handler of the wrong signature for its message does not compile.
struct Handlers : CCmdTarget {
    void Plain() {}
    void Timer(UINT) {}
    void TimerWithWrongId(UINT_PTR) {}
    int ReturnsInt() { return 0; }
    HCURSOR Icon() { return nullptr; }
};
struct NotATarget {
    void Plain() {}
};
template <auto H>
constexpr bool kBindsCommand = requires {
    OnCommand<H>(1);
};
template <auto H>
constexpr bool kBindsTimer = requires {
    OnWmTimer<H>();
};
template <auto H>
constexpr bool kBindsPaint = requires {
    OnWmPaint<H>();
};
template <auto H>
constexpr bool kBindsDragIcon = requires {
    OnWmQueryDragIcon<H>();
};

static_assert(kBindsCommand<&Handlers::Plain>);
static_assert(!kBindsCommand<&Handlers::Timer>);
static_assert(!kBindsCommand<&Handlers::ReturnsInt>);
static_assert(!kBindsCommand<&NotATarget::Plain>);
static_assert(kBindsTimer<&Handlers::Timer>);
static_assert(!kBindsTimer<&Handlers::TimerWithWrongId>);
static_assert(!kBindsPaint<&Handlers::Timer>);
static_assert(kBindsDragIcon<&Handlers::Icon>);
static_assert(!kBindsDragIcon<&Handlers::Plain>);

// A class derived from the tests' main dialog, with a map of its own that
// names the main dialog's map as its base.
class DerivedDialog : public MainDialog {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MessageMapEntry kEntries[] = {
            OnBnClicked<&DerivedDialog::OnGoHere>(IDC_GO),
            OnMessage<&DerivedDialog::OnClose>(WM_CLOSE),
        };
        static constexpr MessageMap kMap{&MainDialog::GetThisMessageMap, kEntries};
        return &kMap;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    void OnGoHere() { log.push_back("derived go"); }
    LRESULT OnClose(WPARAM, LPARAM) {
        log.push_back("close");
        return Default();  // the default of a dialog's close is Cancel
    }
};

TEST(MessageMaps, TheClassMapComesFirstThenItsBasesThenDefaultHandling) {
    Resources resources;
    TestApp app;
    DerivedDialog dialog;
    INT_PTR result = 0;
    Script script;
    script.Then([&] {
        Active().Click(IDC_GO);   // its own map
        Active().Click(IDC_TWO);  // its base's map
        Active().CloseBox();      // its own map, then the default: IDCANCEL
    });
    script.Run([&] { result = dialog.DoModal(); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"paint", "derived go", "two", "close"}));
}

TEST(CommandRouting, UnhandledMenuCommandsGoToTheOwnerThenTheApplication) {
    Resources resources;
    TestApp app;
    MainDialog dialog;
    CDialog box(IDD_BOX);
    app.m_pMainWnd = &dialog;
    dialog.box = &box;
    Script script;
    script.Then([&] { Active().ChooseMenu(ID_APP_COMMAND); })
        .Then([&] { Active().ChooseMenu(ID_OPEN_BOX); })
        .Then([&] {
            dialog.box = nullptr;
            // The box has no handler for these; its owner and the application do.
            box.SendMessage(WM_COMMAND, MAKEWPARAM(ID_OPEN_BOX, 0));
            box.SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_COMMAND, 0));
            // Nobody handles this one; nothing happens.
            box.SendMessage(WM_COMMAND, MAKEWPARAM(ID_NOBODY, 0));
            // Only code 0 and ids from 32768 to 61439 travel on.
            box.SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_COMMAND, 1));
            Active().Press("Escape");
        })
        .Then([&] {
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_COMMAND, 0));
            Main().Press("Escape");
        });
    script.Run([&] { dialog.DoModal(); });
    EXPECT_EQ(app.log, (std::vector<std::string>{"app command", "app command", "app command"}));
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"paint", "open box", "open box", "box closed",
                                                    "box closed"}));
}

TEST(CommandRouting, TheMainWindowPointerIsResetWhenTheWindowGoes) {
    Resources resources;
    TestApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    MainDialog dialog;
    app.m_pMainWnd = &dialog;
    Script script;
    script.Then([&] {
        EXPECT_EQ(AfxGetMainWnd(), &dialog);
        Active().Press("Escape");
    });
    script.Run([&] { dialog.DoModal(); });
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

}  // namespace
