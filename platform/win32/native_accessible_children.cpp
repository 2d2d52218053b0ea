#include "platform/win32/native_accessible_children.h"

namespace platform::win32 {
namespace {

bool IsTextLabel(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (lstrcmpiW(name, L"Static") != 0) {
        return false;
    }
    switch (GetWindowLongPtrW(window, GWL_STYLE) & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            return true;
        default:
            return false;  // pictures, frames, rectangles
    }
}

template <typename Interface>
Interface* WindowObject(HWND control) {
    Interface* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_WINDOW),
                                          __uuidof(Interface),
                                          reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

}  // namespace

std::vector<HWND> ChildWindows(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

IDispatch* ControlObject(HWND control) {
    return WindowObject<IDispatch>(control);
}

IAccessible* ControlAccessible(HWND control) {
    return WindowObject<IAccessible>(control);
}

std::wstring StaticTexts(HWND window) {
    std::wstring texts;
    for (HWND child : ChildWindows(window)) {
        if (!IsWindowVisible(child) || !IsTextLabel(child)) {
            continue;
        }
        const int length = GetWindowTextLengthW(child);
        if (length <= 0) {
            continue;
        }
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
        if (!texts.empty()) {
            texts += L'\n';
        }
        texts += text;
    }
    return texts;
}

void SetChildId(VARIANT* out, LONG id) {
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = id;
}

void SetObject(VARIANT* out, IDispatch* object) {
    VariantInit(out);
    out->vt = VT_DISPATCH;
    out->pdispVal = object;
}

BSTR ToBstr(const std::wstring& text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

}  // namespace platform::win32
