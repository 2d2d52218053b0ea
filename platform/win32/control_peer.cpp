#include "platform/win32/control_peer.h"

#include "platform/win32/dialog_peer.h"
#include "platform/win32/native_dialog.h"
#include "platform/win32/native_window.h"
#include "platform/win32/text_conversion.h"

namespace platform::win32 {

ControlPeer::ControlPeer(DialogPeer& dialog, const ControlTemplate& control)
    : dialog_(dialog),
      id_(control.id),
      style_(control.style),
      wrapper_(std::make_unique<ControlWrapper>(this)) {}

ControlPeer::~ControlPeer() = default;

WindowPeer* ControlPeer::Parent() const {
    return &dialog_;
}

void ControlPeer::Announce(std::string_view text) {
    dialog_.Announce(text);
}

std::string ControlPeer::Text() const {
    return native_ == nullptr ? std::string() : FromWide(NativeText(native_));
}

void ControlPeer::SetText(std::string_view text) {
    if (native_ != nullptr) {
        SetNativeText(native_, ToWide(text));
    }
}

bool ControlPeer::IsEnabled() const {
    return native_ != nullptr && NativeIsEnabled(native_);
}

void ControlPeer::SetEnabled(bool enabled) {
    if (native_ != nullptr) {
        NativeEnable(native_, enabled);
    }
}

bool ControlPeer::IsVisible() const {
    return native_ != nullptr && NativeIsVisible(native_);
}

void ControlPeer::Show(int nCmdShow) {
    if (native_ != nullptr) {
        NativeShow(native_, nCmdShow);
    }
}

SIZE ControlPeer::ClientSize() const {
    int width = 0;
    int height = 0;
    if (native_ != nullptr) {
        NativeControlSize(native_, dialog_.Scale(), width, height);
    }
    return SIZE{width, height};
}

void ControlPeer::SetFocus() {
    if (native_ != nullptr) {
        NativeSetFocus(native_);
    }
}

bool ControlPeer::HasFocus() const {
    return native_ != nullptr && NativeHasFocus(native_);
}

}  // namespace platform::win32
