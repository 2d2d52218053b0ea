#include "platform/win32/native_client_accessible.h"

#include <new>
#include <vector>

#include "platform/win32/native_accessibility.h"
#include "platform/win32/native_accessible_children.h"

namespace platform::win32 {
namespace {

VARIANT Self() {
    VARIANT self;
    SetChildId(&self, CHILDID_SELF);
    return self;
}

}  // namespace

ClientAccessible* ClientAccessible::Make(const NativeAccessibility& owner) {
    IAccessible* standard = StandardOf(static_cast<HWND>(owner.Window()));
    if (standard == nullptr) {
        return nullptr;
    }
    ClientAccessible* object = new (std::nothrow) ClientAccessible(owner, standard);
    if (object == nullptr) {
        standard->Release();
    }
    return object;
}

ClientAccessible::ClientAccessible(const NativeAccessibility& owner, IAccessible* standard)
    : AccessibleObject(standard), owner_(&owner) {}

void ClientAccessible::Disconnect() {
    owner_ = nullptr;
    AccessibleObject::Disconnect();
}

LONG ClientAccessible::RegionChildId(HWND window, std::size_t index) {
    return static_cast<LONG>(ChildWindows(window).size() + index + 1);
}

HWND ClientAccessible::Window() const {
    return static_cast<HWND>(owner_->Window());
}

long ClientAccessible::ChildCount() const {
    return static_cast<long>(ChildWindows(Window()).size() + owner_->Regions().size());
}

ClientAccessible::Child ClientAccessible::ById(LONG id) const {
    if (id == CHILDID_SELF) {
        return Child{Child::Self, id};
    }
    const std::vector<HWND> controls = ChildWindows(Window());
    if (id >= 1 && static_cast<std::size_t>(id) <= controls.size()) {
        return Child{Child::Control, id, controls[static_cast<std::size_t>(id) - 1]};
    }
    const auto& regions = owner_->Regions();
    if (id > 0 && static_cast<std::size_t>(id) <= controls.size() + regions.size()) {
        return Child{Child::Region, id, nullptr,
                     &regions[static_cast<std::size_t>(id) - controls.size() - 1]};
    }
    return Child{};
}

ClientAccessible::Child ClientAccessible::Resolve(const VARIANT& child) const {
    return child.vt == VT_I4 ? ById(child.lVal) : Child{};
}

template <typename Ask>
HRESULT ClientAccessible::AskControl(HWND control, Ask ask) {
    IAccessible* object = ControlAccessible(control);
    if (object == nullptr) {
        return E_FAIL;
    }
    const HRESULT result = ask(object, Self());
    object->Release();
    return result;
}

template <typename OnSelf, typename OnControl, typename OnRegion>
HRESULT ClientAccessible::Answer(const VARIANT& child, OnSelf onSelf, OnControl onControl,
                                 OnRegion onRegion) const {
    if (owner_ == nullptr) {
        return kGone;
    }
    const Child which = Resolve(child);
    switch (which.kind) {
        case Child::Self:
            return onSelf();
        case Child::Control:
            return AskControl(which.control, onControl);
        case Child::Region:
            return onRegion(*which.region);
        case Child::Invalid:
            break;
    }
    return E_INVALIDARG;
}

HRESULT ClientAccessible::TextOf(VARIANT child, BSTR* out, TextMethod method,
                                 RegionText regionText) const {
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = nullptr;
    return Answer(
        child, [&] { return (Standard()->*method)(child, out); },
        [&](IAccessible* object, VARIANT self) { return (object->*method)(self, out); },
        [&](const NativeDrawnRegion& region) {
            if (regionText == nullptr) {
                return S_FALSE;  // a graphic has none
            }
            *out = ToBstr(regionText(region));
            return *out != nullptr ? S_OK : E_OUTOFMEMORY;
        });
}

HRESULT ClientAccessible::get_accName(VARIANT child, BSTR* name) {
    return TextOf(child, name, &IAccessible::get_accName,
                  [](const NativeDrawnRegion& region) { return region.name; });
}

HRESULT ClientAccessible::get_accValue(VARIANT child, BSTR* value) {
    return TextOf(child, value, &IAccessible::get_accValue, nullptr);
}

HRESULT ClientAccessible::get_accDescription(VARIANT child, BSTR* description) {
    // An alert is described by what it says, as a message box is.
    if (owner_ != nullptr && owner_->IsAlert() && description != nullptr &&
        Resolve(child).kind == Child::Self) {
        *description = ToBstr(StaticTexts(Window()));
        return *description != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    return TextOf(child, description, &IAccessible::get_accDescription,
                  [](const NativeDrawnRegion& region) { return region.description; });
}

HRESULT ClientAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return TextOf(child, help, &IAccessible::get_accHelp, nullptr);
}

HRESULT ClientAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return TextOf(child, shortcut, &IAccessible::get_accKeyboardShortcut, nullptr);
}

HRESULT ClientAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return TextOf(child, action, &IAccessible::get_accDefaultAction, nullptr);
}

HRESULT ClientAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (role == nullptr) {
        return E_POINTER;
    }
    VariantInit(role);
    return Answer(
        child,
        [&] {
            if (owner_->IsAlert()) {
                SetChildId(role, ROLE_SYSTEM_ALERT);
                return S_OK;
            }
            return Standard()->get_accRole(child, role);
        },
        [&](IAccessible* object, VARIANT self) { return object->get_accRole(self, role); },
        [&](const NativeDrawnRegion&) {
            SetChildId(role, ROLE_SYSTEM_GRAPHIC);
            return S_OK;
        });
}

HRESULT ClientAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (state == nullptr) {
        return E_POINTER;
    }
    VariantInit(state);
    return Answer(
        child, [&] { return Standard()->get_accState(child, state); },
        [&](IAccessible* object, VARIANT self) { return object->get_accState(self, state); },
        [&](const NativeDrawnRegion&) {
            SetChildId(state, STATE_SYSTEM_READONLY |
                                  (IsWindowVisible(Window()) ? 0 : STATE_SYSTEM_INVISIBLE));
            return S_OK;
        });
}

HRESULT ClientAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    if (file == nullptr || topic == nullptr) {
        return E_POINTER;
    }
    *file = nullptr;
    return Answer(
        child, [&] { return Standard()->get_accHelpTopic(file, child, topic); },
        [&](IAccessible* object, VARIANT self) {
            return object->get_accHelpTopic(file, self, topic);
        },
        [](const NativeDrawnRegion&) { return S_FALSE; });
}

HRESULT ClientAccessible::accSelect(long flags, VARIANT child) {
    return Answer(
        child, [&] { return Standard()->accSelect(flags, child); },
        [&](IAccessible* object, VARIANT self) { return object->accSelect(flags, self); },
        // Nothing to select or to focus.
        [](const NativeDrawnRegion&) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT ClientAccessible::accLocation(long* left, long* top, long* width, long* height,
                                      VARIANT child) {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
        return E_POINTER;
    }
    return Answer(
        child, [&] { return Standard()->accLocation(left, top, width, height, child); },
        [&](IAccessible* object, VARIANT self) {
            return object->accLocation(left, top, width, height, self);
        },
        [&](const NativeDrawnRegion& region) {
            // Screen pixels: the region's client pixels at the window's scale.
            const int scale = owner_->Scale();
            const PixelRect& r = region.rect;
            POINT origin{r.left * scale, r.top * scale};
            ClientToScreen(Window(), &origin);
            *left = origin.x;
            *top = origin.y;
            *width = (r.right - r.left) * scale;
            *height = (r.bottom - r.top) * scale;
            return S_OK;
        });
}

HRESULT ClientAccessible::accDoDefaultAction(VARIANT child) {
    return Answer(
        child, [&] { return Standard()->accDoDefaultAction(child); },
        [](IAccessible* object, VARIANT self) { return object->accDoDefaultAction(self); },
        // A graphic does nothing.
        [](const NativeDrawnRegion&) { return DISP_E_MEMBERNOTFOUND; });
}

}  // namespace platform::win32
