// The tree of a client area's accessible object: its children, the focus,
// the way from one child to the next, and what lies under a point.
#include <vector>

#include "platform/win32/native_accessibility.h"
#include "platform/win32/native_accessible_children.h"
#include "platform/win32/native_client_accessible.h"

namespace platform::win32 {
HRESULT ClientAccessible::ChildAnswer(LONG id, VARIANT* out) const {
    const Child child = ById(id);
    if (child.kind == Child::Control) {
        IDispatch* object = ControlObject(child.control);
        if (object == nullptr) {
            return E_FAIL;
        }
        SetObject(out, object);
        return S_OK;
    }
    if (child.kind == Child::Region) {
        SetChildId(out, id);
        return S_OK;
    }
    return S_FALSE;
}

HRESULT ClientAccessible::get_accChildCount(long* count) {
    if (owner_ == nullptr) {
        return kGone;
    }
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = ChildCount();
    return S_OK;
}

HRESULT ClientAccessible::get_accChild(VARIANT child, IDispatch** object) {
    if (owner_ == nullptr) {
        return kGone;
    }
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    const Child which = Resolve(child);
    switch (which.kind) {
        case Child::Control:
            *object = ControlObject(which.control);
            return *object != nullptr ? S_OK : E_FAIL;
        case Child::Region:
            return S_FALSE;  // a simple element: this object answers for it
        case Child::Self:
        case Child::Invalid:
            break;
    }
    return E_INVALIDARG;
}

HRESULT ClientAccessible::get_accFocus(VARIANT* child) {
    if (owner_ == nullptr) {
        return kGone;
    }
    if (child == nullptr) {
        return E_POINTER;
    }
    VariantInit(child);
    const HWND window = Window();
    HWND focus = GetFocus();
    if (focus == window) {
        SetChildId(child, CHILDID_SELF);
        return S_OK;
    }
    // The control that holds the focus, or holds what holds it.
    while (focus != nullptr && GetParent(focus) != window) {
        focus = GetParent(focus);
    }
    IDispatch* object = focus != nullptr ? ControlObject(focus) : nullptr;
    if (object == nullptr) {
        return S_FALSE;  // the focus is elsewhere
    }
    SetObject(child, object);
    return S_OK;
}

HRESULT ClientAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (owner_ == nullptr) {
        return kGone;
    }
    if (end == nullptr) {
        return E_POINTER;
    }
    VariantInit(end);
    const Child which = Resolve(start);
    const long count = ChildCount();
    switch (which.kind) {
        case Child::Self:
            if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
                return count > 0 ? ChildAnswer(direction == NAVDIR_FIRSTCHILD ? 1 : count, end)
                                 : S_FALSE;
            }
            return Standard()->accNavigate(direction, start, end);
        case Child::Control:
        case Child::Region:
            // Among the children in their order; none lies beside another.
            if (direction == NAVDIR_NEXT && which.id < count) {
                return ChildAnswer(which.id + 1, end);
            }
            if (direction == NAVDIR_PREVIOUS && which.id > 1) {
                return ChildAnswer(which.id - 1, end);
            }
            return S_FALSE;
        case Child::Invalid:
            break;
    }
    return E_INVALIDARG;
}

HRESULT ClientAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (owner_ == nullptr) {
        return kGone;
    }
    if (child == nullptr) {
        return E_POINTER;
    }
    VariantInit(child);
    const HWND window = Window();
    POINT point{x, y};
    ScreenToClient(window, &point);
    RECT client{};
    GetClientRect(window, &client);
    if (!PtInRect(&client, point)) {
        return S_FALSE;
    }
    // The controls lie over what the program draws.
    HWND control = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (control != nullptr && control != window) {
        if (IDispatch* object = ControlObject(control)) {
            SetObject(child, object);
            return S_OK;
        }
    }
    const int scale = owner_->Scale();
    const auto& regions = owner_->Regions();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const PixelRect& r = regions[i].rect;
        if (point.x >= r.left * scale && point.x < r.right * scale && point.y >= r.top * scale &&
            point.y < r.bottom * scale) {
            SetChildId(child, RegionChildId(window, i));
            return S_OK;
        }
    }
    SetChildId(child, CHILDID_SELF);
    return S_OK;
}

}  // namespace platform::win32
