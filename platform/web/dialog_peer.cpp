#include "platform/web/dialog_peer.h"

#include <map>

#include "platform/framework/win_messages.h"
#include "platform/framework/win_styles.h"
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

DialogPeer::DialogPeer(const DialogLayout& layout, DialogPeer* owner)
    : platform::DialogPeer(layout, owner),
      window_(NextWindowNumber()),
      caption_(layout.caption),
      presenter_(window_, Surface()) {
    Dialogs()[window_] = this;
    page::CreateDialog(window_, owner == nullptr ? 0 : owner->window_, caption_, layout.client.cx,
                       layout.client.cy);
    AddMenu(layout.menu);
    Surface().SetPresenter([this](const std::vector<RECT>& areas) { presenter_.Present(areas); });
    Surface().Resize(layout.client.cx, layout.client.cy);
    int index = 0;
    for (const ControlLayout& control : layout.controls) {
        AddControl<ControlPeer>(*this, window_, index++, control);
    }
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (const int label = layout.controls[i].label; label >= 0) {
            page::SetLabel(window_, label, static_cast<int>(i));
        }
    }
}

DialogPeer::~DialogPeer() {
    Surface().SetPresenter(nullptr);
    Dialogs().erase(window_);
    DestroyControls();
    page::DestroyDialog(window_);
}

DialogPeer* DialogPeer::FromWindow(int window) {
    const auto found = Dialogs().find(window);
    return found == Dialogs().end() ? nullptr : found->second;
}

void DialogPeer::AddMenu(const std::vector<MenuItemLayout>& menu) {
    for (const MenuItemLayout& popup : menu) {
        if ((popup.flags & MF_POPUP) == 0) {
            continue;  // a menu bar holds pop-ups only
        }
        page::AddMenuPopup(window_, popup.text);
        for (const MenuItemLayout& item : popup.popup) {
            page::AddMenuItem(window_, item.text, item.id, (item.flags & MF_SEPARATOR) != 0,
                              (item.flags & MF_CHECKED) != 0);
        }
    }
}

void DialogPeer::ShowMenuCheck(UINT id, bool checked) {
    page::SetMenuCheck(window_, id, checked);
}

void DialogPeer::ShowMenuRadio(const std::vector<UINT>& group, UINT checked) {
    page::SetMenuRadio(window_, group, checked);
}

void DialogPeer::ClickControl(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < Controls().size()) {
        Controls()[static_cast<std::size_t>(index)]->Click();
    }
}

void DialogPeer::SetText(std::string_view utf8) {
    caption_ = utf8;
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

void DialogPeer::SetFocus() {
    page::Focus(window_, -1);
}

bool DialogPeer::HasFocus() const {
    return page::HasFocus(window_, -1);
}

void DialogPeer::SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                                std::string_view description) {
    if (const auto* area = static_cast<const ControlPeer*>(FindControl(id));
        area != nullptr && area->Kind() == ControlClass::DrawnArea) {
        page::DescribeDrawnArea(window_, area->Index(), name, description);
        return;
    }
    page::SetDrawnRegion(window_, id, rect, name, description);
}

void DialogPeer::CaptureMouse(bool capture) {
    page::CaptureMouse(window_, capture);
}

void DialogPeer::SetAlert() {
    page::SetAlert(window_);
}

void DialogPeer::Announce(std::string_view text) {
    page::Announce(text);
}

}  // namespace platform::web
