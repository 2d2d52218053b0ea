// The window class of the drawn areas: a child window that shows its
// dialog's kept surface where it stands, takes the focus and the arrows
// from the dialog manager (WM_GETDLGCODE), and hands its focus, keys and
// mouse to its dialog (NativeDialog::DrawnAreaInput). Assistive technology
// reads it as a graphic with the program's name and description
// (native_drawn_area_accessible.h).
#pragma once

#include <string>

#include "platform/win32/native_types.h"

namespace platform::win32 {

// Registered at the first call.
const wchar_t* DrawnAreaClass();
// What assistive technology reads of the area `area`, a window of that class.
void SetDrawnAreaTexts(NativeWindow area, const std::wstring& name,
                       const std::wstring& description);

}  // namespace platform::win32
