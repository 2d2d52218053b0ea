// The accessible object (IAccessible) of a drawn area's window: the
// system's own for a window's client area, which knows its place, its focus
// and its parent, answering as a graphic with the name and the description
// the program gives it, so that a screen reader reads the picture where the
// focus is. The area keeps one reference and disconnects it (Disconnect) as
// it goes.
#pragma once

#include <string>

#include "platform/win32/native_accessible_object.h"

namespace platform::win32 {

class DrawnAreaAccessible final : public AccessibleObject {
public:
    // Null when the system has no accessible object for the window.
    static DrawnAreaAccessible* Make(HWND area, const std::wstring& name,
                                     const std::wstring& description);
    // A client that listens hears of each change.
    void SetTexts(const std::wstring& name, const std::wstring& description);

    // A picture: nothing inside it, a graphic's role, the program's texts.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    // Nor a value, help, a shortcut or an action.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;

private:
    DrawnAreaAccessible(HWND area, IAccessible* standard);
    ~DrawnAreaAccessible() override = default;
    // Whether `child` is the area itself: it has no children of its own.
    static bool IsSelf(const VARIANT& child);
    HRESULT Text(const VARIANT& child, const std::wstring& text, BSTR* out) const;

    HWND area_;
    std::wstring name_;
    std::wstring description_;
};

}  // namespace platform::win32
