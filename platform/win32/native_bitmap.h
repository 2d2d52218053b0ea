// Bitmaps of the program's pixels for the system: a picture control's, an
// icon's.
#pragma once

#include <windows.h>

#include "platform/win32/native_types.h"

namespace platform::win32 {

// A 32-bit top-down DIB section holding `image` with each pixel a scale x
// scale square. Null for an empty image.
HBITMAP MakeBitmap(const PixelView& image, int scale);

}  // namespace platform::win32
