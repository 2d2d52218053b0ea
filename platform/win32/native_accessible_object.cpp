#include "platform/win32/native_accessible_object.h"

namespace platform::win32 {

HRESULT AccessibleObject::QueryInterface(REFIID id, void** out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
        IsEqualIID(id, __uuidof(IAccessible))) {
        *out = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AccessibleObject::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
    return E_NOTIMPL;
}

AccessibleObject::~AccessibleObject() {
    if (standard_ != nullptr) {
        standard_->Release();
    }
}

void AccessibleObject::Disconnect() {
    if (standard_ != nullptr) {
        standard_->Release();
        standard_ = nullptr;
    }
}

IAccessible* AccessibleObject::StandardOf(HWND window) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard)))) {
        return nullptr;
    }
    return standard;
}

template <typename Method, typename... Arguments>
HRESULT AccessibleObject::AskStandard(Method method, Arguments... arguments) const {
    if (standard_ == nullptr) {
        return kGone;
    }
    return (standard_->*method)(arguments...);
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
    return AskStandard(&IAccessible::get_accParent, parent);
}

HRESULT AccessibleObject::get_accChildCount(long* count) {
    return AskStandard(&IAccessible::get_accChildCount, count);
}

HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
    return AskStandard(&IAccessible::get_accChild, child, object);
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name) {
    return AskStandard(&IAccessible::get_accName, child, name);
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR* value) {
    return AskStandard(&IAccessible::get_accValue, child, value);
}

HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
    return AskStandard(&IAccessible::get_accDescription, child, description);
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
    return AskStandard(&IAccessible::get_accRole, child, role);
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* state) {
    return AskStandard(&IAccessible::get_accState, child, state);
}

HRESULT AccessibleObject::get_accHelp(VARIANT child, BSTR* help) {
    return AskStandard(&IAccessible::get_accHelp, child, help);
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return AskStandard(&IAccessible::get_accHelpTopic, file, child, topic);
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return AskStandard(&IAccessible::get_accKeyboardShortcut, child, shortcut);
}

HRESULT AccessibleObject::get_accFocus(VARIANT* child) {
    return AskStandard(&IAccessible::get_accFocus, child);
}

HRESULT AccessibleObject::get_accSelection(VARIANT* children) {
    return AskStandard(&IAccessible::get_accSelection, children);
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
    return AskStandard(&IAccessible::get_accDefaultAction, child, action);
}

HRESULT AccessibleObject::accSelect(long flags, VARIANT child) {
    return AskStandard(&IAccessible::accSelect, flags, child);
}

HRESULT AccessibleObject::accLocation(long* left, long* top, long* width, long* height,
                                      VARIANT child) {
    return AskStandard(&IAccessible::accLocation, left, top, width, height, child);
}

HRESULT AccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return AskStandard(&IAccessible::accNavigate, direction, start, end);
}

HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT* child) {
    return AskStandard(&IAccessible::accHitTest, x, y, child);
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
    return AskStandard(&IAccessible::accDoDefaultAction, child);
}

HRESULT AccessibleObject::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

}  // namespace platform::win32
