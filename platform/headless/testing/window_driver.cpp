#include "platform/testing/window_driver.h"

#include <stdexcept>

#include "platform/core/icon.h"
#include "platform/core/message_pump.h"
#include "platform/core/utf8.h"
#include "platform/framework/win_styles.h"
#include "platform/headless/testing/dialog_lookup.h"
#include "platform/headless/testing/key_chord.h"
#include "platform/testing/offscreen_dialog.h"
#include "platform/testing/settle.h"

namespace platform::testing {
namespace {

using headless::ControlOf;
using headless::DialogOf;

[[noreturn]] void NoScreen(const char* what) {
    throw std::logic_error(std::string("the headless backend has no ") + what);
}

}  // namespace

void WindowDriver::Click(int id) {
    DialogOf(hwnd_).Click(ControlOf(hwnd_, id));
    Settle();
}

void WindowDriver::Type(int id, std::string_view text) {
    headless::DialogPeer& dialog = DialogOf(hwnd_);
    headless::ControlPeer& control = ControlOf(hwnd_, id);
    control.SetFocus();
    if (dialog.IsEnabled() && control.IsEnabled()) {
        const std::string utf8 = Windows1252ToUtf8(text);
        for (std::size_t at = 0; at < utf8.size();) {
            control.Press(headless::KeyPress{headless::Key::Character, DecodeUtf8(utf8, at)});
        }
    }
    Settle();
}

void WindowDriver::Press(std::string_view chord) {
    DialogOf(hwnd_).Press(headless::ParseKeyChord(chord));
    Settle();
}

void WindowDriver::ContextMenu(int) {
    NoScreen("context menus");
}

void WindowDriver::CloseBox() {
    DialogOf(hwnd_).CloseBox();
    Settle();
}

void WindowDriver::Minimize() {
    DialogOf(hwnd_).Minimize();
    Settle();
}

void WindowDriver::Restore() {
    DialogOf(hwnd_).Restore();
    Settle();
}

void WindowDriver::ResizeClient(int width, int height) {
    DialogOf(hwnd_).ResizeClient(width, height);
    Settle();
}

bool WindowDriver::IsMenuOpen() const {
    return DialogOf(hwnd_).IsMenuOpen();
}

UINT WindowDriver::MenuMarkShown(UINT id) const {
    const UINT marks = DialogOf(hwnd_).MenuMarks(id);
    return (marks & MF_CHECKED) != 0 ? marks : 0;
}

RECT WindowDriver::WindowRect() const {
    return DialogOf(hwnd_).WindowRect();
}

RECT WindowDriver::ControlRect(int id) const {
    return ControlOf(hwnd_, id).Rect();
}

RECT WindowDriver::ControlRectAt(std::size_t index) const {
    return DialogOf(hwnd_).ControlAt(index).Rect();
}

bool WindowDriver::HasScreen() const {
    return false;
}

std::vector<COLORREF> WindowDriver::ClientOnScreen() const {
    NoScreen("screen");
}

std::vector<std::string> WindowDriver::TextsThatDoNotFit() const {
    NoScreen("font to fit texts in");
}

// The icon the dialog keeps, at its own size: nothing draws it at others.
PixelImage WindowDriver::WindowIcon(int size) const {
    for (bool big : {true, false}) {
        if (HICON icon = DialogOf(hwnd_).Icon(big);
            icon != nullptr && icon->Image().width == size) {
            return icon->Image();
        }
    }
    if (DialogOf(hwnd_).Icon(true) == nullptr && DialogOf(hwnd_).Icon(false) == nullptr) {
        return PixelImage{};
    }
    NoScreen("icon drawn at another size");
}

}  // namespace platform::testing
