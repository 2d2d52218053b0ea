// The state of a slider, a drop-down list and an edit box's selection shown on the system's own
// controls (the common controls' trackbar, the combo box), read back from
// them, and the mouse capture of a dialog's window.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/native_types.h"

namespace platform::win32 {

// Sets range, steps, tick marks and position; the trackbar notifies nothing.
void NativeShowSlider(NativeWindow trackbar, const NativeSlider& slider);
int NativeSliderPos(NativeWindow trackbar);

// The items from `first` on go, then `added` come after the others.
void NativeShowListItems(NativeWindow combo, int first, const std::vector<std::wstring>& added);
void NativeShowListSelection(NativeWindow combo, int index);
// The chosen item; -1 for none.
int NativeListSelection(NativeWindow combo);

// An edit box's selection in UTF-16 units: EM_SETSEL with the caret at
// `caret`; read back as its first and last ends, which is all the system says.
void NativeSelectText(NativeWindow edit, int anchor, int caret);
void NativeTextSelection(NativeWindow edit, int& start, int& end);

// The window gets the mouse wherever it is (true), or gives it back.
void NativeCaptureMouse(NativeWindow window, bool capture);

}  // namespace platform::win32
