#include "platform/core/mouse_capture.h"

#include <utility>

#include "platform/backend/dialog_peer.h"
#include "platform/core/message_pump.h"

namespace platform {
namespace {

HWND& Holder() {
    static HWND holder = nullptr;
    return holder;
}

void TellLost(HWND lost, HWND takenBy) {
    if (lost != nullptr && lost != takenBy) {
        SendMessageTo(lost, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(takenBy));
    }
}

}  // namespace

HWND MouseCaptureHolder() {
    return Holder();
}

HWND CaptureMouseFor(DialogPeer& dialog) {
    HWND previous = std::exchange(Holder(), &dialog);
    if (previous != &dialog) {
        if (previous != nullptr) {
            previous->Dialog().CaptureMouse(false);
        }
        dialog.CaptureMouse(true);
        TellLost(previous, &dialog);
    }
    return previous;
}

void ReleaseMouseCapture() {
    HWND previous = std::exchange(Holder(), nullptr);
    if (previous != nullptr) {
        previous->Dialog().CaptureMouse(false);
        TellLost(previous, nullptr);
    }
}

void MouseCaptureLost(DialogPeer& dialog) {
    if (Holder() == &dialog) {
        Holder() = nullptr;
        TellLost(&dialog, nullptr);
    }
}

void ForgetMouseCapture(HWND hwnd) {
    if (Holder() == hwnd) {
        Holder() = nullptr;
    }
}

}  // namespace platform
