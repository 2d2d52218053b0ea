#include "platform/backend/control_peer.h"

#include <utility>

#include "platform/backend/dialog_peer.h"
#include "platform/core/control_wrapper.h"
#include "platform/core/message_pump.h"
#include "platform/framework/win_controls.h"
#include "platform/framework/win_styles.h"

namespace platform {

ControlPeer::ControlPeer(DialogPeer& dialog, const ControlLayout& layout)
    : WindowPeer(layout.id, layout.style),
      dialog_(dialog),
      kind_(layout.kind),
      wrapper_(MakeControlWrapper(this, layout.kind)) {}

ControlPeer::~ControlPeer() = default;

bool ControlPeer::IsDefaultPushButton() const {
    return IsPushButton() && (Style() & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

void ControlPeer::Click() {
    if (IsPushButton() && IsEnabled() && dialog_.IsEnabled()) {
        Notify(BN_CLICKED);
    }
}

void ControlPeer::Notify(WORD code) {
    SendMessageTo(&dialog_, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ControlId()), code),
                  reinterpret_cast<LPARAM>(static_cast<WindowPeer*>(this)));
}

void ControlPeer::TextChanged() {
    if (kind_ == ControlClass::Edit) {
        Notify(EN_CHANGE);
    }
}

void ControlPeer::SetSlider(const SliderState& state) {
    slider_ = state;
    ShowSlider();
}

void ControlPeer::SliderMoved(UINT code, int pos) {
    slider_.SetPos(pos);
    // Only the thumb's own moves carry the position.
    const WORD shown = code == TB_THUMBTRACK || code == TB_THUMBPOSITION
                           ? static_cast<WORD>(slider_.Pos())
                           : WORD{0};
    SendMessageTo(&dialog_, WM_HSCROLL, MAKEWPARAM(static_cast<WORD>(code), shown),
                  reinterpret_cast<LPARAM>(static_cast<WindowPeer*>(this)));
}

bool ControlPeer::SliderKey(UINT vk) {
    const std::optional<UINT> step = SliderState::StepForKey(vk);
    if (kind_ != ControlClass::Trackbar || !step) {
        return false;
    }
    const int before = slider_.Pos();
    slider_.SetPos(slider_.PosAfter(*step));
    if (slider_.Pos() != before) {
        ShowSlider();
    }
    SliderMoved(*step, slider_.Pos());
    return true;
}

void ControlPeer::SliderReleased() {
    SliderMoved(TB_ENDTRACK, slider_.Pos());
}

int ControlPeer::AddListItem(std::string utf8) {
    const int index = list_.Add(std::move(utf8));
    ShowListItems(index);
    return index;
}

void ControlPeer::ClearList() {
    list_.Clear();
    ShowListItems(0);
}

bool ControlPeer::SelectListItem(int index) {
    const bool selected = list_.Select(index);
    ShowListSelection();
    return selected;
}

void ControlPeer::ItemChosen(int index) {
    if (!list_.Has(index) || index == list_.Selection()) {
        return;
    }
    list_.Select(index);
    Notify(CBN_SELCHANGE);
}

void ControlPeer::ListOpened(bool open) {
    if (open == list_.IsOpen()) {
        return;
    }
    list_.SetOpen(open);
    Notify(open ? CBN_DROPDOWN : CBN_CLOSEUP);
}

void ControlPeer::FocusChanged(bool gained) {
    if (kind_ == ControlClass::DrawnArea) {
        Notify(gained ? DAN_SETFOCUS : DAN_KILLFOCUS);
    }
}

bool ControlPeer::IsDrawnAreaKey(UINT vk) {
    return SliderState::StepForKey(vk).has_value();
}

bool ControlPeer::DrawnAreaKey(UINT vk, bool down, bool repeat) {
    if (kind_ != ControlClass::DrawnArea || !IsDrawnAreaKey(vk)) {
        return false;
    }
    // One press; a key held down repeats with its previous state set, and
    // a release has it and the transition set (bits 30 and 31). The arrows
    // and their block are extended keys (bit 24).
    constexpr DWORD kExtended = 1u << 24;
    constexpr DWORD kWasDown = 1u << 30;
    constexpr DWORD kReleased = 1u << 31;
    DWORD flags = 1 | kExtended;
    if (!down) {
        flags |= kWasDown | kReleased;
    } else if (repeat) {
        flags |= kWasDown;
    }
    SendMessageTo(&dialog_, down ? WM_KEYDOWN : WM_KEYUP, vk, static_cast<LPARAM>(flags));
    return true;
}

}  // namespace platform
