// The accessible object (IAccessible) of a dialog's client area: the
// system's own for the dialog and its controls, with the drawn regions added
// after the controls as children of their own (simple elements, graphics),
// and the role of an alert where the dialog is one. Children are numbered
// from 1, the controls in the window's order, then the regions in the order
// they were made; a client reaches the controls' own objects through it.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win32/native_accessible_object.h"

namespace platform::win32 {

class NativeAccessibility;
struct NativeDrawnRegion;

class ClientAccessible final : public AccessibleObject {
public:
    // Null when the system has no accessible object for the window.
    static ClientAccessible* Make(const NativeAccessibility& owner);
    // The owner is going: every call fails as not connected from now on.
    void Disconnect() override;
    // The child id of the region at `index` of the owner's.
    static LONG RegionChildId(HWND window, std::size_t index);

    // The tree: the controls, then the regions.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    // Each child's own answers: a control's object's or a region's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;

private:
    ClientAccessible(const NativeAccessibility& owner, IAccessible* standard);
    ~ClientAccessible() override = default;

    // What a child id names.
    struct Child {
        enum Kind { Self, Control, Region, Invalid } kind = Invalid;
        LONG id = 0;
        HWND control = nullptr;
        const NativeDrawnRegion* region = nullptr;
    };
    Child Resolve(const VARIANT& child) const;
    Child ById(LONG id) const;
    HWND Window() const;
    long ChildCount() const;
    // A child as a client gets it: a control's object, or a region's id.
    HRESULT ChildAnswer(LONG id, VARIANT* out) const;
    // Asks a control's own object, as itself.
    template <typename Ask>
    static HRESULT AskControl(HWND control, Ask ask);
    // The answer for a child: the system's object for the dialog itself, the
    // control's own object for a control, or the region's.
    template <typename OnSelf, typename OnControl, typename OnRegion>
    HRESULT Answer(const VARIANT& child, OnSelf onSelf, OnControl onControl,
                   OnRegion onRegion) const;
    // A text of an object: the system's for the dialog itself, a control's
    // own, or a region's (null `regionText`: a region has none).
    using TextMethod = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    using RegionText = std::wstring (*)(const NativeDrawnRegion&);
    HRESULT TextOf(VARIANT child, BSTR* out, TextMethod method, RegionText regionText) const;

    const NativeAccessibility* owner_;
};

}  // namespace platform::win32
