// The window class of the drawn areas: a child window that shows its
// dialog's kept surface where it stands, takes the focus and the arrows
// from the dialog manager (WM_GETDLGCODE), and hands its focus, keys and
// mouse to its dialog (NativeDialog::DrawnAreaInput). Its window text is its
// name for assistive technology.
#pragma once

namespace platform::win32 {

// Registered at the first call.
const wchar_t* DrawnAreaClass();

}  // namespace platform::win32
