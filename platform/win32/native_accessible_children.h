// What a client area's accessible object takes from the system as it is:
// the dialog's child windows and their own accessible objects, and the
// small conversions of its answers.
#pragma once

#include <windows.h>
// After windows.h, which it builds on.
#include <oleacc.h>

#include <string>
#include <vector>

namespace platform::win32 {

// The direct children of `window`, in the order it keeps them (its
// controls', in tab order).
std::vector<HWND> ChildWindows(HWND window);
// The system's accessible object of a control's window, as IDispatch or as
// IAccessible; null if it has none. The caller releases it.
IDispatch* ControlObject(HWND control);
IAccessible* ControlAccessible(HWND control);
// The texts of the visible static texts among `window`'s children, in their
// order, each on a line of its own: what a message box says.
std::wstring StaticTexts(HWND window);

// The answers' VARIANTs and strings.
void SetChildId(VARIANT* out, LONG id);
void SetObject(VARIANT* out, IDispatch* object);  // takes the reference
BSTR ToBstr(const std::wstring& text);

}  // namespace platform::win32
