// The Windows backend's sliders, drop-down lists, edit boxes, drawn areas
// and client-area mouse as the system's own windows: input posted to them as
// the system posts it, through the framework's pump and the dialog manager,
// heard by the tests' dialog (tests/platform/control_dialog.h) as the
// system's controls tell it; and the framework's numbers are the system's.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "accessibility_probe.h"
#include "control_dialog.h"
#include "input_probe.h"
#include "native_probe.h"
#include "platform/core/backend_session.h"
#include "platform/testing/script.h"
#include "platform/testing/settle.h"
#include "platform/win32/control_peer.h"
#include "platform/win32/dialog_peer.h"
#include "platform/win32/native_dialog.h"

namespace {

using namespace control_dialog;
using Log = std::vector<std::string>;
using platform::testing::Settle;

constexpr long kRoleGraphic = 0x28;  // ROLE_SYSTEM_GRAPHIC
constexpr long kStateFocused = 0x4;
constexpr long kStateFocusable = 0x100000;
constexpr unsigned kEventDescriptionChange = 0x800D;
constexpr long kClient = -4;  // OBJID_CLIENT

void* NativeOf(CWnd& dialog) {
    return dynamic_cast<platform::win32::DialogPeer*>(dialog.m_hWnd)->Native().Window();
}

void* NativeOf(CWnd& dialog, int id) {
    return dynamic_cast<platform::win32::ControlPeer*>(dialog.m_hWnd->Dialog().FindControl(id))
        ->Native();
}

// The dialog as a real window, with `step` run in its modal loop.
void InRealDialog(const std::function<void(ControlDialog&)>& step) {
    int argc = 1;
    char name[] = "win32_backend_tests";
    char* argv[] = {name, nullptr};
    platform::BackendSession session(argc, argv, platform::SessionOptions{}, nullptr);
    probe::ParkPointer();
    InControlDialog(step);
}

TEST(Win32Controls, TheFrameworksNumbersAreTheSystems) {
#define FRAMEWORK(name) \
    { #name, static_cast < long long>(name) }
    const std::map<std::string, long long> framework = {
        FRAMEWORK(WM_SETFOCUS),
        FRAMEWORK(WM_KILLFOCUS),
        FRAMEWORK(WM_KEYDOWN),
        FRAMEWORK(WM_KEYUP),
        FRAMEWORK(WM_HSCROLL),
        FRAMEWORK(WM_MOUSEMOVE),
        FRAMEWORK(WM_LBUTTONDOWN),
        FRAMEWORK(WM_LBUTTONUP),
        FRAMEWORK(WM_CAPTURECHANGED),
        FRAMEWORK(WM_USER),
        FRAMEWORK(EM_GETSEL),
        FRAMEWORK(EM_SETSEL),
        FRAMEWORK(MK_LBUTTON),
        FRAMEWORK(MK_RBUTTON),
        FRAMEWORK(MK_SHIFT),
        FRAMEWORK(MK_CONTROL),
        FRAMEWORK(MK_MBUTTON),
        FRAMEWORK(VK_PRIOR),
        FRAMEWORK(VK_NEXT),
        FRAMEWORK(VK_END),
        FRAMEWORK(VK_HOME),
        FRAMEWORK(VK_LEFT),
        FRAMEWORK(VK_UP),
        FRAMEWORK(VK_RIGHT),
        FRAMEWORK(VK_DOWN),
        FRAMEWORK(EN_CHANGE),
        FRAMEWORK(TBS_AUTOTICKS),
        FRAMEWORK(TBS_TOP),
        FRAMEWORK(TBS_BOTH),
        FRAMEWORK(TBS_NOTICKS),
        FRAMEWORK(TBM_GETPOS),
        FRAMEWORK(TBM_GETRANGEMIN),
        FRAMEWORK(TBM_GETRANGEMAX),
        FRAMEWORK(TBM_SETPOS),
        FRAMEWORK(TBM_SETRANGE),
        FRAMEWORK(TBM_SETRANGEMIN),
        FRAMEWORK(TBM_SETRANGEMAX),
        FRAMEWORK(TBM_SETTICFREQ),
        FRAMEWORK(TBM_SETPAGESIZE),
        FRAMEWORK(TBM_GETPAGESIZE),
        FRAMEWORK(TBM_SETLINESIZE),
        FRAMEWORK(TBM_GETLINESIZE),
        FRAMEWORK(TB_LINEUP),
        FRAMEWORK(TB_LINEDOWN),
        FRAMEWORK(TB_PAGEUP),
        FRAMEWORK(TB_PAGEDOWN),
        FRAMEWORK(TB_THUMBPOSITION),
        FRAMEWORK(TB_THUMBTRACK),
        FRAMEWORK(TB_TOP),
        FRAMEWORK(TB_BOTTOM),
        FRAMEWORK(TB_ENDTRACK),
        FRAMEWORK(CBS_DROPDOWNLIST),
        FRAMEWORK(CB_ADDSTRING),
        FRAMEWORK(CB_GETCOUNT),
        FRAMEWORK(CB_GETCURSEL),
        FRAMEWORK(CB_GETLBTEXT),
        FRAMEWORK(CB_GETLBTEXTLEN),
        FRAMEWORK(CB_RESETCONTENT),
        FRAMEWORK(CB_SETCURSEL),
        FRAMEWORK(CB_GETDROPPEDSTATE),
        FRAMEWORK(CB_OKAY),
        FRAMEWORK(CB_ERR),
        FRAMEWORK(CBN_SELCHANGE),
        FRAMEWORK(CBN_DROPDOWN),
        FRAMEWORK(CBN_CLOSEUP),
        FRAMEWORK(WS_VSCROLL),
    };
#undef FRAMEWORK
    const auto system = probe::SystemConstants();
    EXPECT_EQ(framework, (std::map<std::string, long long>(system.begin(), system.end())));
}

TEST(Win32Controls, TheTrackbarShowsTheProgramsStateAndItsKeysAreHeardWithTheirCodes) {
    InRealDialog([](ControlDialog& dialog) {
        void* trackbar = NativeOf(dialog, IDC_SLIDER);
        dialog.Slider().SetRange(0, 20);
        dialog.Slider().SetPageSize(5);
        dialog.Slider().SetPos(10);
        Settle();
        EXPECT_EQ(probe::TrackbarMax(trackbar), 20);
        EXPECT_EQ(probe::TrackbarPos(trackbar), 10);
        EXPECT_EQ(dialog.TakeLog(), Log{});  // the program's own change
        probe::Focus(trackbar);
        const struct {
            unsigned vk;
            const char* code;
            int to;
        } kKeys[] = {{VK_RIGHT, "1", 11}, {VK_UP, "0", 10},  {VK_NEXT, "3", 15},
                     {VK_PRIOR, "2", 10}, {VK_END, "7", 20}, {VK_HOME, "6", 0}};
        for (const auto& key : kKeys) {
            SCOPED_TRACE(key.vk);
            probe::PostKey(trackbar, key.vk);
            Settle();
            EXPECT_EQ(dialog.TakeLog(),
                      (Log{std::string("hscroll ") + key.code + " 0", "hscroll 8 0"}));
            EXPECT_EQ(dialog.Slider().GetPos(), key.to);
            EXPECT_EQ(probe::TrackbarPos(trackbar), key.to);
        }
    });
}

TEST(Win32Controls, TheComboBoxShowsTheItemsAndAKeyboardChoiceIsHeard) {
    InRealDialog([](ControlDialog& dialog) {
        void* combo = NativeOf(dialog, IDC_LIST);
        for (const char8_t* item : {u8"short", u8"open", u8"75 + j75 \u03A9"}) {
            dialog.List().AddString(item);
        }
        dialog.List().SetCurSel(0);
        Settle();
        EXPECT_EQ(probe::ComboItems(combo),
                  (std::vector<std::wstring>{L"short", L"open", L"75 + j75 \u03A9"}));
        EXPECT_EQ(probe::ComboSelection(combo), 0);
        EXPECT_EQ(dialog.TakeLog(), Log{});
        probe::Focus(combo);
        probe::PostKey(combo, VK_DOWN);
        probe::PostKey(combo, VK_DOWN);
        Settle();
        EXPECT_EQ(dialog.TakeLog(), (Log{"selchange 1", "selchange 2"}));
        EXPECT_EQ(dialog.List().GetCurSel(), 2);
        dialog.List().ResetContent();
        Settle();
        EXPECT_EQ(probe::ComboItems(combo), std::vector<std::wstring>{});
    });
}

TEST(Win32Controls, AltDownOpensTheComboBoxsListAndEnterChoosesInIt) {
    InRealDialog([](ControlDialog& dialog) {
        void* combo = NativeOf(dialog, IDC_LIST);
        for (const char8_t* item : {u8"short", u8"open", u8"matched"}) {
            dialog.List().AddString(item);
        }
        dialog.List().SetCurSel(0);
        probe::Focus(combo);
        Settle();
        dialog.TakeLog();
        probe::PostAltKey(combo, VK_DOWN);
        Settle();
        EXPECT_EQ(dialog.List().GetDroppedState(), TRUE);
        EXPECT_EQ(dialog.TakeLog(), Log{"dropdown"});
        probe::PostKey(combo, VK_DOWN);
        probe::PostKey(combo, 0x0D);  // Enter
        Settle();
        EXPECT_EQ(dialog.List().GetDroppedState(), FALSE);
        EXPECT_EQ(dialog.List().GetCurSel(), 1);
        // The choice is heard, and the closing; not the dialog's Enter.
        const Log log = dialog.TakeLog();
        EXPECT_EQ(std::multiset<std::string>(log.begin(), log.end()),
                  (std::multiset<std::string>{"selchange 1", "closeup"}));
    });
}

TEST(Win32Controls, TheEditBoxSaysEveryChangeTheProgramsToo) {
    InRealDialog([](ControlDialog& dialog) {
        dialog.SetDlgItemText(IDC_BOX, "117");
        EXPECT_EQ(dialog.TakeLog(), Log{"change 117"});
        void* box = NativeOf(dialog, IDC_BOX);
        probe::Focus(box);
        probe::PostKey(box, VK_END);
        probe::PostChar(box, L'5');
        Settle();
        EXPECT_EQ(dialog.TakeLog(), Log{"change 1175"});
    });
}

// GotoDlgCtrl leaves the system's box focused with all of its text selected,
// so that a key typed replaces it; SetSel's range is the system's.
TEST(Win32Controls, GotoDlgCtrlSelectsTheSystemBoxsTextAndTypingReplacesIt) {
    InRealDialog([](ControlDialog& dialog) {
        dialog.SetDlgItemText(IDC_BOX, "117");
        void* box = NativeOf(dialog, IDC_BOX);
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_BOX));
        Settle();
        EXPECT_EQ(probe::Focused(), box);
        EXPECT_EQ(probe::EditSelection(box), std::make_pair(0, 3));
        static_cast<CEdit*>(dialog.GetDlgItem(IDC_BOX))->SetSel(3, 1);
        EXPECT_EQ(probe::EditSelection(box), std::make_pair(1, 3));
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_BOX));
        dialog.TakeLog();
        probe::PostChar(box, L'2');
        Settle();
        EXPECT_EQ(dialog.TakeLog(), Log{"change 2"});
        EXPECT_EQ(probe::Text(box), L"2");
    });
}

TEST(Win32Controls, TheCaptureIsTheSystemsUntilTheProgramOrTheSystemEndsIt) {
    InRealDialog([](ControlDialog& dialog) {
        void* window = NativeOf(dialog);
        dialog.captureOnPress = true;
        probe::PostMouse(window, WM_LBUTTONDOWN, 40, 200, MK_LBUTTON);
        Settle();
        EXPECT_EQ(probe::CaptureHolder(), window);
        probe::PostMouse(window, WM_MOUSEMOVE, -12, -30, MK_LBUTTON);
        probe::PostMouse(window, WM_LBUTTONUP, -12, -30, 0);
        Settle();
        EXPECT_EQ(probe::CaptureHolder(), nullptr);
        EXPECT_EQ(dialog.TakeLog(),
                  (Log{"down 1 40,200", "move 1 -12,-30", "up 0 -12,-30", "capture lost"}));

        probe::PostMouse(window, WM_LBUTTONDOWN, 40, 200, MK_LBUTTON);
        Settle();
        probe::DropCapture();  // as when another window takes it
        Settle();
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        EXPECT_EQ(dialog.TakeLog(), (Log{"down 1 40,200", "capture lost"}));
    });
}

TEST(Win32Controls, ADrawnAreaShowsTheSurfaceTakesItsKeysAndIsNamedByItsRegion) {
    InRealDialog([](ControlDialog& dialog) {
        void* area = NativeOf(dialog, IDC_AREA);
        probe::Focus(area);
        Settle();
        probe::PostKey(area, VK_LEFT);
        probe::PostKey(area, VK_NEXT);
        Settle();
        EXPECT_EQ(dialog.TakeLog(),
                  (Log{"setfocus", "keydown 37 x1", "keyup 37", "keydown 34 x1", "keyup 34"}));
        probe::PostMouse(area, WM_LBUTTONDOWN, 7, 9, MK_LBUTTON);
        probe::PostMouse(area, WM_LBUTTONUP, 7, 9, 0);
        Settle();
        EXPECT_EQ(dialog.TakeLog(), (Log{"down 1 18,123", "up 0 18,123"}));
        const RECT anywhere{0, 0, 1, 1};  // a drawn area's region is where the area is
        dialog.SetAccessibleRegion(IDC_AREA, &anywhere, u8"Waves", u8"Standing waves");
        EXPECT_EQ(probe::Text(area), L"Waves");
        // A screen reader reads the focused area as a picture of that name.
        probe::ClientArea read = probe::ReadClientArea(area);
        ASSERT_TRUE(read.found);
        EXPECT_EQ(read.self.role, kRoleGraphic);
        EXPECT_EQ(read.self.name, L"Waves");
        EXPECT_EQ(read.self.description, L"Standing waves");
        EXPECT_EQ(read.self.state & (kStateFocusable | kStateFocused),
                  kStateFocusable | kStateFocused);
        const probe::Rect origin = probe::ClientOnScreen(area);
        const probe::Rect size = probe::ClientRect(area);
        EXPECT_EQ(read.self.location,
                  (probe::Rect{origin.left, origin.top, origin.left + size.right,
                               origin.top + size.bottom}));
        EXPECT_TRUE(read.children.empty());
        probe::RecordWinEvents();
        dialog.SetAccessibleRegion(IDC_AREA, &anywhere, u8"Waves", u8"Matched: no reflection");
        const probe::WinEvent described{kEventDescriptionChange, area, kClient, 0};
        EXPECT_EQ(probe::WinEventsUntil(described).back(), described);
        EXPECT_EQ(probe::ReadClientArea(area).self.description, L"Matched: no reflection");
        // One picture: the dialog's client area has the area's window, and no
        // region of its own beside it.
        for (const probe::AccessibleNode& child :
             probe::ReadClientArea(NativeOf(dialog)).children) {
            EXPECT_NE(child.role, kRoleGraphic)
                << std::string(child.name.begin(), child.name.end());
        }
        // What the program drew there shows through the area.
        EXPECT_EQ(probe::WindowPixel(area, 2, 2), static_cast<unsigned>(kAreaColour));
    });
}

}  // namespace
