// The web backend's sliders, drop-down lists, edit boxes, drawn areas and
// client-area mouse under Node, with a stand-in for the page
// (page_stand_in.js): what the page is told to show, and what the page's
// events come to in the tests' dialog (tests/platform/control_dialog.h).
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include "control_dialog.h"
#include "platform/core/backend_session.h"
#include "platform/core/unsupported.h"
#include "platform/testing/script.h"
#include "platform/testing/settle.h"
#include "platform/web/page_bridge.h"

// clang-format off
EM_JS(void, stand_in_queue, (int kind, int win, int id, int a, int b, int c), {
    TarveloPage.queue(kind, win, id, a, b, c);
});
EM_JS(int, stand_in_number, (int win, int index, const char* key), {
    var value = TarveloPage.state(win, index)[UTF8ToString(key)];
    return value === undefined ? -999 : (value === true ? 1 : (value === false ? 0 : value));
});
EM_JS(int, stand_in_items, (int win, int index), {
    return (TarveloPage.state(win, index).items || []).length;
});
EM_JS(int, stand_in_regions, (), { return TarveloPage.regions; });
EM_JS(void, stand_in_set_text, (int win, int index, const char* text), {
    TarveloPage.setText(win, index, UTF8ToString(text));
});
EM_JS(int, stand_in_text_is, (int win, int index, const char* key, const char* text), {
    return TarveloPage.state(win, index)[UTF8ToString(key)] === UTF8ToString(text) ? 1 : 0;
});
EM_JS(int, stand_in_selection_is, (int win, int index, int anchor, int caret), {
    var ends = TarveloPage.state(win, index).selection || [];
    return ends[0] === anchor && ends[1] === caret ? 1 : 0;
});
EM_JS(int, stand_in_focused_is, (int win, int index), {
    return TarveloPage.focused === win + '/' + index ? 1 : 0;
});
// clang-format on

namespace {

using namespace control_dialog;
using platform::web::PageEventKind;
using Log = std::vector<std::string>;
using platform::testing::Settle;

// The page numbers its dialogs from 1, the controls in template order.
int g_window = 0;
constexpr int kSlider = 1;
constexpr int kList = 3;
constexpr int kBox = 5;
constexpr int kArea = 6;

void Queue(PageEventKind kind, int id, int a = 0, int b = 0, int c = 0) {
    stand_in_queue(static_cast<int>(kind), g_window, id, a, b, c);
    Settle();
}

void InPageDialog(const std::function<void(ControlDialog&)>& step) {
    int argc = 1;
    char name[] = "platform_web_peer_tests";
    char* argv[] = {name, nullptr};
    platform::BackendSession session(argc, argv, platform::SessionOptions{}, nullptr);
    ++g_window;
    InControlDialog(step);
}

TEST(WebControls, ASliderShowsTheProgramsStateAndThePagesMovesAreHeard) {
    InPageDialog([](ControlDialog& dialog) {
        dialog.Slider().SetRange(0, 20);
        dialog.Slider().SetTicFreq(5);
        dialog.Slider().SetPos(10);
        EXPECT_EQ(stand_in_number(g_window, kSlider, "max"), 20);
        EXPECT_EQ(stand_in_number(g_window, kSlider, "pos"), 10);
        EXPECT_EQ(stand_in_number(g_window, kSlider, "tickStep"), 5);
        EXPECT_EQ(dialog.TakeLog(), Log{});
        Queue(PageEventKind::Slider, kSlider, 0, VK_UP);  // a key: the module's step
        EXPECT_EQ(stand_in_number(g_window, kSlider, "pos"), 9);
        Queue(PageEventKind::Slider, kSlider, 1);
        Queue(PageEventKind::Slider, kSlider, 2, 14);  // dragged
        Queue(PageEventKind::Slider, kSlider, 3, 15);  // let go
        Queue(PageEventKind::Slider, kSlider, 4, 3);   // set by a screen reader
        EXPECT_EQ(dialog.TakeLog(),
                  (Log{"hscroll 0 0", "hscroll 8 0", "hscroll 5 14", "hscroll 4 15", "hscroll 8 0",
                       "hscroll 4 3", "hscroll 8 0"}));
        EXPECT_EQ(dialog.Slider().GetPos(), 3);
    });
}

TEST(WebControls, AListShowsTheProgramsItemsAndThePagesChoiceIsHeard) {
    InPageDialog([](ControlDialog& dialog) {
        dialog.List().AddString(u8"short");
        dialog.List().AddString(u8"75 + j75 \u03A9");
        dialog.List().SetCurSel(0);
        EXPECT_EQ(stand_in_items(g_window, kList), 2);
        EXPECT_EQ(stand_in_number(g_window, kList, "selection"), 0);
        Queue(PageEventKind::List, kList, 1);
        Queue(PageEventKind::List, kList, 1);  // no change
        EXPECT_EQ(dialog.TakeLog(), Log{"selchange 1"});
        dialog.List().ResetContent();
        EXPECT_EQ(stand_in_items(g_window, kList), 0);
        EXPECT_EQ(stand_in_number(g_window, kList, "selection"), -1);
    });
}

TEST(WebControls, ABoxsChangesAreHeardThePagesAndTheProgramsAlike) {
    InPageDialog([](ControlDialog& dialog) {
        dialog.SetDlgItemText(IDC_BOX, "117");
        EXPECT_TRUE(stand_in_text_is(g_window, kBox, "text", "117"));
        stand_in_set_text(g_window, kBox, "1175");  // the user's typing, then its event
        Queue(PageEventKind::Change, kBox);
        EXPECT_EQ(dialog.TakeLog(), (Log{"change 117", "change 1175"}));
    });
}

// GotoDlgCtrl focuses the <input> and selects all of its text, the caret at
// the end; SetSel's ends reach the page as anchor and caret.
TEST(WebControls, GotoDlgCtrlFocusesTheBoxAndSelectsItsText) {
    InPageDialog([](ControlDialog& dialog) {
        dialog.SetDlgItemText(IDC_BOX, "117");
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_BOX));
        EXPECT_TRUE(stand_in_focused_is(g_window, kBox));
        EXPECT_TRUE(stand_in_selection_is(g_window, kBox, 0, 3));
        auto& box = *static_cast<CEdit*>(dialog.GetDlgItem(IDC_BOX));
        box.SetSel(3, 1);
        EXPECT_TRUE(stand_in_selection_is(g_window, kBox, 3, 1));
        int start = 0;
        int end = 0;
        box.GetSel(start, end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 3));
    });
}

TEST(WebControls, ADrawnAreaIsDescribedAsItselfAndHandsOnItsFocusAndKeys) {
    InPageDialog([](ControlDialog& dialog) {
        const RECT anywhere{0, 0, 1, 1};
        dialog.SetAccessibleRegion(IDC_AREA, &anywhere, u8"Waves", u8"Standing waves");
        EXPECT_TRUE(stand_in_text_is(g_window, kArea, "name", "Waves"));
        EXPECT_TRUE(stand_in_text_is(g_window, kArea, "description", "Standing waves"));
        EXPECT_EQ(stand_in_regions(), 0);  // no region beside it
        Queue(PageEventKind::Focus, kArea, 1);
        Queue(PageEventKind::Key, kArea, VK_RIGHT, 1, 0);
        Queue(PageEventKind::Key, kArea, VK_RIGHT, 1, 1);  // held: repeats
        Queue(PageEventKind::Key, kArea, VK_RIGHT, 0, 0);
        Queue(PageEventKind::Focus, kArea, 0);
        EXPECT_EQ(dialog.TakeLog(),
                  (Log{"setfocus", "keydown 39 x1", "keydown 39 x1", "keyup 39", "killfocus"}));
    });
}

TEST(WebControls, TheMouseIsHeardOverTheSurfaceOrWithTheCapture) {
    InPageDialog([](ControlDialog& dialog) {
        constexpr int kOver = platform::web::kMouseOver;
        Queue(PageEventKind::Mouse, WM_MOUSEMOVE, -5, 3, 0);  // outside: not heard
        dialog.captureOnPress = true;
        Queue(PageEventKind::Mouse, WM_LBUTTONDOWN, 40, 200, MK_LBUTTON | kOver);
        EXPECT_EQ(stand_in_number(g_window, -1, "captured"), 1);
        Queue(PageEventKind::Mouse, WM_MOUSEMOVE, -5, 3, MK_LBUTTON);
        Queue(PageEventKind::Mouse, WM_LBUTTONUP, -5, 3, 0);
        EXPECT_EQ(stand_in_number(g_window, -1, "captured"), 0);
        EXPECT_EQ(dialog.TakeLog(),
                  (Log{"down 1 40,200", "move 1 -5,3", "up 0 -5,3", "capture lost"}));
    });
}

// A dialog with a drop-down list whose choice alone it hears.
class ChoiceDialog : public CDialog {
public:
    ChoiceDialog() : CDialog(0) { InitModalIndirect(&kTemplate); }

    static const MessageMap* GetThisMessageMap() {
        static constexpr MessageMapEntry kEntries[] = {
            OnCbnSelchange<&ChoiceDialog::OnChoice>(1),
        };
        static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
        return &kMap;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
    void OnChoice() {}

    static constexpr platform::ControlTemplate kControls[] = {
        {platform::ControlClass::ComboBox, 1, "",
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 7, 7, 80, 60},
    };
    static constexpr platform::DialogTemplate kTemplate{
        0, false,    WS_POPUP | WS_CAPTION | DS_SETFONT, 0,        0, 0, 0, 100, 40,
        0, "Choice", {8, 0, false, 1, "MS Sans Serif"},  kControls};
};

TEST(WebControls, AListThatCannotSayItOpensIsReportedOnceToADialogThatListens) {
    std::vector<platform::Capability> reports;
    platform::SetUnsupportedReporter(
        [&](platform::Capability capability) { reports.push_back(capability); });
    {
        int argc = 1;
        char name[] = "platform_web_peer_tests";
        char* argv[] = {name, nullptr};
        platform::BackendSession session(argc, argv, platform::SessionOptions{}, nullptr);
        ++g_window;
        ChoiceDialog dialog;
        platform::testing::Script script;
        script.Then([&] { dialog.EndDialog(IDOK); });
        script.Run([&] { dialog.DoModal(); });
    }
    EXPECT_EQ(reports, std::vector<platform::Capability>{});  // it loses nothing
    InPageDialog([](ControlDialog&) {});
    InPageDialog([](ControlDialog&) {});
    platform::SetUnsupportedReporter(nullptr);
    EXPECT_EQ(reports, std::vector<platform::Capability>{platform::Capability::DropDownNotices});
}

}  // namespace
