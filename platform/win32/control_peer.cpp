#include "platform/win32/control_peer.h"

#include "platform/win32/dialog_peer.h"
#include "platform/win32/native_controls.h"
#include "platform/win32/native_window.h"
#include "platform/win32/text_conversion.h"

namespace platform::win32 {

ControlPeer::ControlPeer(DialogPeer& dialog, const ControlLayout& layout, NativeWindow window)
    : platform::ControlPeer(dialog, layout), dialog_(dialog), native_(window) {
    // The system's trackbar starts at a range and page of its own.
    if (Kind() == ControlClass::Trackbar) {
        ShowSlider();
    }
}

ControlPeer::~ControlPeer() = default;

std::string ControlPeer::Text() const {
    return FromWide(NativeText(native_));
}

void ControlPeer::SetText(std::string_view utf8) {
    SetNativeText(native_, ToWide(utf8));
}

// The system tells only the selection's ends: the caret is taken to be at
// the last.
ControlPeer::EditSelection ControlPeer::Selection() const {
    int start = 0;
    int end = 0;
    NativeTextSelection(native_, start, end);
    return {start, end};
}

void ControlPeer::Select(const EditSelection& selection) {
    NativeSelectText(native_, selection.anchor, selection.caret);
}

bool ControlPeer::IsEnabled() const {
    return NativeIsEnabled(native_);
}

void ControlPeer::SetEnabled(bool enabled) {
    NativeEnable(native_, enabled);
}

bool ControlPeer::IsShown() const {
    return NativeIsShown(native_);
}

void ControlPeer::Show(int nCmdShow) {
    NativeShow(native_, nCmdShow);
}

SIZE ControlPeer::ClientSize() const {
    int width = 0;
    int height = 0;
    NativeControlSize(native_, dialog_.Scale(), width, height);
    return SIZE{width, height};
}

void ControlPeer::SetFocus() {
    NativeSetFocus(native_);
}

bool ControlPeer::HasFocus() const {
    return NativeHasFocus(native_);
}

}  // namespace platform::win32
