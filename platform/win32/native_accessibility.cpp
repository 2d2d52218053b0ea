#include "platform/win32/native_accessibility.h"

#include <windows.h>
// After windows.h, which they build on.
#include <objbase.h>
#include <oleacc.h>

#include "platform/win32/native_client_accessible.h"
#include "platform/win32/native_com.h"
#include "platform/win32/native_dialog.h"

namespace platform::win32 {
namespace {

bool SameRect(const PixelRect& a, const PixelRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

NativeAccessibility::NativeAccessibility(const NativeDialog& dialog) : dialog_(dialog) {}

NativeAccessibility::~NativeAccessibility() {
    if (object_ != nullptr) {
        object_->Disconnect();
        // Clients in other processes let go of it as well.
        CoDisconnectObject(static_cast<IAccessible*>(object_), 0);
        object_->Release();
    }
}

NativeWindow NativeAccessibility::Window() const {
    return dialog_.Window();
}

int NativeAccessibility::Scale() const {
    return dialog_.Scale();
}

void NativeAccessibility::SetDrawnRegion(const NativeDrawnRegion& region) {
    for (std::size_t i = 0; i < regions_.size(); ++i) {
        NativeDrawnRegion& kept = regions_[i];
        if (kept.id != region.id) {
            continue;
        }
        const bool renamed = kept.name != region.name;
        const bool redescribed = kept.description != region.description;
        const bool moved = !SameRect(kept.rect, region.rect);
        kept = region;
        if (renamed) {
            Notify(EVENT_OBJECT_NAMECHANGE, i);
        }
        if (redescribed) {
            Notify(EVENT_OBJECT_DESCRIPTIONCHANGE, i);
        }
        if (moved) {
            Notify(EVENT_OBJECT_LOCATIONCHANGE, i);
        }
        return;
    }
    regions_.push_back(region);
    Notify(EVENT_OBJECT_CREATE, regions_.size() - 1);
}

void NativeAccessibility::SetAlert() {
    alert_ = true;
    if (IsWindowVisible(static_cast<HWND>(Window()))) {
        OnShown();
    }
}

bool NativeAccessibility::AnswerGetObject(unsigned long long wParam, long long lParam,
                                          long long& result) {
    // The object id is a 32-bit value, whatever the width of lParam.
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT ||
        (regions_.empty() && !alert_) || !UseComOnThisThread()) {
        return false;
    }
    if (object_ == nullptr) {
        object_ = ClientAccessible::Make(*this);
        if (object_ == nullptr) {
            return false;  // the system's own object, then
        }
    }
    const LRESULT reference = LresultFromObject(__uuidof(IAccessible), static_cast<WPARAM>(wParam),
                                                static_cast<IAccessible*>(object_));
    if (reference <= 0) {
        return false;  // an error code: nothing a client could use
    }
    result = reference;
    return true;
}

void NativeAccessibility::OnShown() const {
    // A dialog that is no message box of the system's says it is an alert
    // itself, which a screen reader reads out with its texts.
    if (alert_) {
        NotifyWinEvent(EVENT_SYSTEM_ALERT, static_cast<HWND>(Window()), OBJID_CLIENT, CHILDID_SELF);
    }
}

void NativeAccessibility::Notify(unsigned event, std::size_t index) const {
    const HWND window = static_cast<HWND>(Window());
    NotifyWinEvent(event, window, OBJID_CLIENT, ClientAccessible::RegionChildId(window, index));
}

}  // namespace platform::win32
