// The desktop's services on the Windows API: the shell's viewer for a file,
// text measurement in the dialog font, and the program's own file.
#pragma once

#include <string>

namespace platform::win32 {

// Opens the file with the viewer the shell associates with its type; false
// when none opened it.
bool OpenWithShell(const std::wstring& file);

// The width in 96-dpi pixels of one line of text in the dialog font.
int MeasureNativeText(const std::wstring& text);

// The path of the program's executable; empty if it cannot tell.
std::wstring ModuleFileName();

// What the process needs before its first window: the common controls.
void PrepareProcess();

}  // namespace platform::win32
