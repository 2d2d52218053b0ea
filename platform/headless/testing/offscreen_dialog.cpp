#include "platform/testing/offscreen_dialog.h"
#include "platform/testing/settle.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/dialog_keyboard.h"
#include "platform/core/message_pump.h"
#include "platform/core/recording.h"
#include "platform/core/utf8.h"
#include "platform/headless/testing/dialog_lookup.h"

namespace platform::testing {
namespace {

using headless::ControlOf;
using headless::DialogOf;

void PasteInto(headless::ControlPeer& control, std::string_view utf8) {
    if (!control.IsEditBox()) {
        throw std::logic_error("not an edit box");
    }
    control.SetFocus();
    control.PasteOver(utf8);
    Settle();
}

}  // namespace

void OffscreenDialog::Paste(int id, std::string_view text) {
    PasteInto(ControlOf(hwnd_, id), Windows1252ToUtf8(text));
}

void OffscreenDialog::PasteUtf8(int id, std::string_view utf8) {
    PasteInto(ControlOf(hwnd_, id), utf8);
}

void OffscreenDialog::Press(int id) {
    headless::ControlPeer& button = ControlOf(hwnd_, id);
    if (!button.IsPushButton()) {
        throw std::logic_error("not a push button");
    }
    DialogOf(hwnd_).Click(button);
    Settle();
}

void OffscreenDialog::ChooseMenu(UINT id) {
    if (!DialogOf(hwnd_).ChooseMenu(id)) {
        throw std::logic_error("no menu item " + std::to_string(id));
    }
    Settle();
}

RECT OffscreenDialog::DrawnBounds() const {
    RECT bounds{0, 0, 0, 0};
    bool any = false;
    for (const auto& [id, region] : DialogOf(hwnd_).Regions()) {
        const RECT& r = region.rect;
        bounds = any ? RECT{std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                            std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)}
                     : r;
        any = true;
    }
    return bounds;
}

// The headless backend draws no controls: a picture of the window needs a
// backend that does (Capability::WindowPictures).
}  // namespace platform::testing
