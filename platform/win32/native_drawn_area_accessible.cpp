#include "platform/win32/native_drawn_area_accessible.h"

#include <new>

#include "platform/win32/native_accessible_children.h"

namespace platform::win32 {
namespace {

// What a call on an object whose area has gone answers.
constexpr HRESULT kGone = CO_E_OBJNOTCONNECTED;

}  // namespace

// Asks the system's object, or says the area has gone.
#define ASK_STANDARD(call)          \
    do {                            \
        if (standard_ == nullptr) { \
            return kGone;           \
        }                           \
        return standard_->call;     \
    } while (false)

DrawnAreaAccessible* DrawnAreaAccessible::Make(HWND area, const std::wstring& name,
                                               const std::wstring& description) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(area, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))) ||
        standard == nullptr) {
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
    : area_(area), standard_(standard) {}

DrawnAreaAccessible::~DrawnAreaAccessible() {
    Disconnect();
}

void DrawnAreaAccessible::Disconnect() {
    if (standard_ != nullptr) {
        standard_->Release();
        standard_ = nullptr;
    }
}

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
    if (standard_ == nullptr) {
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

HRESULT DrawnAreaAccessible::get_accParent(IDispatch** parent) {
    ASK_STANDARD(get_accParent(parent));
}

HRESULT DrawnAreaAccessible::get_accChildCount(long* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;  // a picture: nothing inside it
    return standard_ != nullptr ? S_OK : kGone;
}

HRESULT DrawnAreaAccessible::get_accChild(VARIANT, IDispatch** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    return standard_ != nullptr ? E_INVALIDARG : kGone;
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
    if (standard_ == nullptr) {
        return kGone;
    }
    if (!IsSelf(child)) {
        return E_INVALIDARG;
    }
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_GRAPHIC;
    return S_OK;
}

HRESULT DrawnAreaAccessible::get_accState(VARIANT child, VARIANT* state) {
    ASK_STANDARD(get_accState(child, state));
}

HRESULT DrawnAreaAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return Text(child, std::wstring(), help);
}

HRESULT DrawnAreaAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    ASK_STANDARD(get_accHelpTopic(file, child, topic));
}

HRESULT DrawnAreaAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return Text(child, std::wstring(), shortcut);
}

HRESULT DrawnAreaAccessible::get_accFocus(VARIANT* child) {
    ASK_STANDARD(get_accFocus(child));
}

HRESULT DrawnAreaAccessible::get_accSelection(VARIANT* children) {
    ASK_STANDARD(get_accSelection(children));
}

HRESULT DrawnAreaAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return Text(child, std::wstring(), action);
}

HRESULT DrawnAreaAccessible::accSelect(long flags, VARIANT child) {
    ASK_STANDARD(accSelect(flags, child));
}

HRESULT DrawnAreaAccessible::accLocation(long* left, long* top, long* width, long* height,
                                         VARIANT child) {
    ASK_STANDARD(accLocation(left, top, width, height, child));
}

HRESULT DrawnAreaAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    ASK_STANDARD(accNavigate(direction, start, end));
}

HRESULT DrawnAreaAccessible::accHitTest(long x, long y, VARIANT* child) {
    ASK_STANDARD(accHitTest(x, y, child));
}

HRESULT DrawnAreaAccessible::accDoDefaultAction(VARIANT) {
    return standard_ != nullptr ? DISP_E_MEMBERNOTFOUND : kGone;
}

HRESULT DrawnAreaAccessible::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT DrawnAreaAccessible::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

#undef ASK_STANDARD

}  // namespace platform::win32
