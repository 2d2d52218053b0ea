#include "platform/win32/native_labelled_accessible.h"

#include <commctrl.h>

#include <new>

#include "platform/win32/native_accessible_children.h"
#include "platform/win32/native_window.h"

namespace platform::win32 {
namespace {

bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The name as a label's text gives it: '&' marks a mnemonic, "&&" stands for
// one '&'.
std::wstring WithoutMnemonic(const std::wstring& text) {
    std::wstring plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) {
            ++i;  // the character after it stands as it is
        } else if (text[i] == L'&') {
            continue;
        }
        plain += text[i];
    }
    return plain;
}

}  // namespace

LabelledAccessible* LabelledAccessible::Make(HWND control, HWND label, Kind kind) {
    IAccessible* standard = StandardOf(control);
    if (standard == nullptr) {
        return nullptr;
    }
    LabelledAccessible* object =
        new (std::nothrow) LabelledAccessible(control, label, kind, standard);
    if (object == nullptr) {
        standard->Release();
    }
    return object;
}

LabelledAccessible::LabelledAccessible(HWND control, HWND label, Kind kind, IAccessible* standard)
    : AccessibleObject(standard), control_(control), label_(label), kind_(kind) {}

HRESULT LabelledAccessible::Answer(const std::wstring& text, BSTR* out) {
    *out = nullptr;
    if (text.empty()) {
        return S_FALSE;
    }
    *out = ToBstr(text);
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT LabelledAccessible::get_accName(VARIANT child, BSTR* name) {
    if (Standard() == nullptr || !IsSelf(child)) {
        return AccessibleObject::get_accName(child, name);
    }
    if (name == nullptr) {
        return E_POINTER;
    }
    return Answer(WithoutMnemonic(NativeText(label_)), name);
}

HRESULT LabelledAccessible::get_accValue(VARIANT child, BSTR* value) {
    if (Standard() == nullptr || !IsSelf(child)) {
        return AccessibleObject::get_accValue(child, value);
    }
    if (value == nullptr) {
        return E_POINTER;
    }
    if (kind_ == Kind::Readout) {
        return Answer(NativeText(control_), value);
    }
    // A slider's value as the system's object gives it where it gives one;
    // where it does not, its position.
    const HRESULT standard = AccessibleObject::get_accValue(child, value);
    if (standard == S_OK && *value != nullptr && SysStringLen(*value) > 0) {
        return S_OK;
    }
    if (SUCCEEDED(standard)) {
        SysFreeString(*value);
    }
    const LRESULT position = SendMessageW(control_, TBM_GETPOS, 0, 0);
    return Answer(std::to_wstring(static_cast<long>(position)), value);
}

HRESULT LabelledAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (Standard() == nullptr || !IsSelf(child)) {
        return AccessibleObject::get_accRole(child, role);
    }
    if (role == nullptr) {
        return E_POINTER;
    }
    VariantInit(role);
    role->vt = VT_I4;
    role->lVal = kind_ == Kind::Readout ? ROLE_SYSTEM_STATICTEXT : ROLE_SYSTEM_SLIDER;
    return S_OK;
}

}  // namespace platform::win32
