// Operations on any of the program's windows, dialogs and controls alike,
// on the Windows API.
#pragma once

#include <string>

#include "platform/win32/native_types.h"

namespace platform::win32 {

std::wstring NativeText(NativeWindow window);
void SetNativeText(NativeWindow window, const std::wstring& text);
bool NativeIsEnabled(NativeWindow window);
void NativeEnable(NativeWindow window, bool enabled);
// Whether the window itself is shown (WS_VISIBLE), whether or not its parent is.
bool NativeIsShown(NativeWindow window);
void NativeShow(NativeWindow window, int command);  // a ShowWindow command
bool NativeIsIconic(NativeWindow window);
void NativeSetFocus(NativeWindow window);
bool NativeHasFocus(NativeWindow window);
// A control's client size, in 96-dpi pixels of its dialog.
void NativeControlSize(NativeWindow window, int scale, int& width, int& height);

}  // namespace platform::win32
