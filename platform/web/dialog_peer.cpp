#include "platform/web/dialog_peer.h"

#include <map>
#include <utility>

#include "platform/backend/control_peers.h"
#include "platform/core/control_labels.h"
#include "platform/core/dialog_units.h"
#include "platform/core/message_pump.h"
#include "platform/framework/resources.h"
#include "platform/framework/win_styles.h"
#include "platform/web/announcer.h"
#include "platform/web/page_bridge.h"

namespace platform::web {
namespace {

// The page knows a dialog by a number, never by an address: an event queued
// for a dialog that has gone finds nothing.
std::map<int, DialogPeer*>& Dialogs() {
    static std::map<int, DialogPeer*> dialogs;
    return dialogs;
}

int NextWindowNumber() {
    static int next = 0;
    return ++next;
}

}  // namespace

DialogPeer::DialogPeer(const DialogTemplate& dialog, DialogPeer* owner)
    : window_(NextWindowNumber()),
      owner_(owner),
      style_(dialog.style),
      caption_(dialog.caption),
      surface_(COLOR_DIALOG_FACE),
      presenter_(window_, surface_) {
    Dialogs()[window_] = this;
    const int width = DialogUnitsToPixelsX(dialog.cx);
    const int height = DialogUnitsToPixelsY(dialog.cy);
    page::CreateDialog(window_, owner_ == nullptr ? 0 : owner_->window_, caption_, width, height);
    if (dialog.menuId != 0) {
        AddMenu(dialog.menuId);
    }
    surface_.SetPresenter([this](const std::vector<RECT>& areas) { presenter_.Present(areas); });
    surface_.Resize(width, height);
    int index = 0;
    for (const ControlTemplate& control : dialog.controls) {
        controls_.push_back(std::make_unique<ControlPeer>(*this, window_, index++, control));
    }
    const std::vector<int> labels = FindControlLabels(dialog.controls);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] >= 0) {
            page::SetLabel(window_, labels[i], static_cast<int>(i));
        }
    }
}

DialogPeer::~DialogPeer() {
    Dialogs().erase(window_);
    controls_.clear();
    page::DestroyDialog(window_);
}

DialogPeer* DialogPeer::FromWindow(int window) {
    const auto found = Dialogs().find(window);
    return found == Dialogs().end() ? nullptr : found->second;
}

void DialogPeer::AddMenu(int menuId) {
    const MenuTemplate* menu = FindMenuTemplate(menuId);
    if (menu == nullptr) {
        return;
    }
    for (const MenuItemTemplate& popup : menu->items) {
        if ((popup.flags & MF_POPUP) == 0) {
            continue;  // a menu bar holds pop-ups only
        }
        page::AddMenuPopup(window_, popup.text);
        for (const MenuItemTemplate& item : popup.popup) {
            page::AddMenuItem(window_, item.text, item.id, (item.flags & MF_SEPARATOR) != 0);
        }
    }
}

ControlPeer* DialogPeer::FocusedControl() const {
    for (const auto& control : controls_) {
        if (control->HasFocus()) {
            return control.get();
        }
    }
    return nullptr;
}

void DialogPeer::PressEnter() {
    if (ControlPeer* focused = FocusedControl(); focused != nullptr && focused->IsPushButton()) {
        focused->Click();
        return;
    }
    for (const auto& control : controls_) {
        if (control->Kind() == ControlKind::DefaultPushButton && control->IsEnabled()) {
            control->Click();
            return;
        }
    }
    SendCommand(IDOK);
}

void DialogPeer::SendCommand(int id) {
    SendMessageTo(this, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}

void DialogPeer::ClickControl(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < controls_.size()) {
        controls_[static_cast<std::size_t>(index)]->Click();
    }
}

WindowPeer* DialogPeer::FindControl(int id) {
    return FindControlById(controls_, id);
}

std::vector<WindowPeer*> DialogPeer::Controls() {
    return ControlPeers(controls_);
}

void DialogPeer::SetText(std::string_view text) {
    caption_ = text;
    page::SetText(window_, -1, caption_);
}

void DialogPeer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    page::SetEnabled(window_, -1, enabled);
}

void DialogPeer::Show(int nCmdShow) {
    visible_ = nCmdShow != SW_HIDE;
    page::Show(window_, -1, visible_);
}

SIZE DialogPeer::ClientSize() const {
    return SIZE{surface_.Pixels().Width(), surface_.Pixels().Height()};
}

void DialogPeer::SetFocus() {
    page::Focus(window_, -1);
}

bool DialogPeer::HasFocus() const {
    return page::HasFocus(window_, -1);
}

HICON DialogPeer::SetIcon(HICON icon, bool big) {
    // The page's own icon stands for the program; the dialog only keeps its own.
    return big ? std::exchange(bigIcon_, icon) : std::exchange(smallIcon_, icon);
}

void DialogPeer::SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                                std::string_view description) {
    page::SetDrawnRegion(window_, id, rect, name, description);
}

void DialogPeer::SetAlert() {
    page::SetAlert(window_);
}

void DialogPeer::Announce(std::string_view text) {
    web::Announce(text);
}

}  // namespace platform::web
