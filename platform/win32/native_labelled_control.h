// Readouts and sliders named by their labels for assistive technology: the
// control's window is subclassed so that it answers for its client area with
// a LabelledAccessible (native_labelled_accessible.h), made at the first
// client's asking, and a readout tells listening clients when its text, its
// value, changes (Windows' own slider tells of its moves itself). The
// subclass goes with the window.
#pragma once

#include "platform/win32/native_types.h"

namespace platform::win32 {

// `control`: a static text (a readout) or a trackbar; `label`: the static
// text before it that names it.
void NameReadoutByLabel(NativeWindow control, NativeWindow label);
void NameSliderByLabel(NativeWindow control, NativeWindow label);

}  // namespace platform::win32
