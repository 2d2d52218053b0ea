#include "platform/win32/native_drawn_area_accessible.h"

#include <new>

#include "platform/win32/native_accessible_children.h"

namespace platform::win32 {

DrawnAreaAccessible* DrawnAreaAccessible::Make(HWND area, const std::wstring& name,
                                               const std::wstring& description) {
    IAccessible* standard = StandardOf(area);
    if (standard == nullptr) {
        return nullptr;
    }
    DrawnAreaAccessible* object = new (std::nothrow) DrawnAreaAccessible(area, standard);
    if (object == nullptr) {
        standard->Release();
        return nullptr;
    }
    object->name_ = name;
    object->description_ = description;
    return object;
}

DrawnAreaAccessible::DrawnAreaAccessible(HWND area, IAccessible* standard)
    : AccessibleObject(standard), area_(area) {}

void DrawnAreaAccessible::SetTexts(const std::wstring& name, const std::wstring& description) {
    const bool renamed = name != name_;
    const bool redescribed = description != description_;
    name_ = name;
    description_ = description;
    if (renamed) {
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, area_, OBJID_CLIENT, CHILDID_SELF);
    }
    if (redescribed) {
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, area_, OBJID_CLIENT, CHILDID_SELF);
    }
}

bool DrawnAreaAccessible::IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT DrawnAreaAccessible::Text(const VARIANT& child, const std::wstring& text, BSTR* out) const {
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = nullptr;
    if (Standard() == nullptr) {
        return kGone;
    }
    if (!IsSelf(child)) {
        return E_INVALIDARG;
    }
    if (text.empty()) {
        return S_FALSE;
    }
    *out = ToBstr(text);
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT DrawnAreaAccessible::get_accChildCount(long* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;  // a picture: nothing inside it
    return Standard() != nullptr ? S_OK : kGone;
}

HRESULT DrawnAreaAccessible::get_accChild(VARIANT, IDispatch** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    return Standard() != nullptr ? E_INVALIDARG : kGone;
}

HRESULT DrawnAreaAccessible::get_accName(VARIANT child, BSTR* name) {
    return Text(child, name_, name);
}

HRESULT DrawnAreaAccessible::get_accValue(VARIANT child, BSTR* value) {
    return Text(child, std::wstring(), value);
}

HRESULT DrawnAreaAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return Text(child, description_, description);
}

HRESULT DrawnAreaAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (role == nullptr) {
        return E_POINTER;
    }
    VariantInit(role);
    if (Standard() == nullptr) {
        return kGone;
    }
    if (!IsSelf(child)) {
        return E_INVALIDARG;
    }
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_GRAPHIC;
    return S_OK;
}

HRESULT DrawnAreaAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return Text(child, std::wstring(), help);
}

HRESULT DrawnAreaAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return Text(child, std::wstring(), shortcut);
}

HRESULT DrawnAreaAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return Text(child, std::wstring(), action);
}

HRESULT DrawnAreaAccessible::accDoDefaultAction(VARIANT) {
    return Standard() != nullptr ? DISP_E_MEMBERNOTFOUND : kGone;
}

}  // namespace platform::win32
