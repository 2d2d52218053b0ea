// Bitmaps of the program's pixels for the system: a picture control's, an
// icon's, each pixel a sharp scale x scale square.
#pragma once

#include <windows.h>

#include "platform/win32/native_types.h"

namespace platform::win32 {

// A 32-bit top-down DIB section holding `image` with each pixel a scale x
// scale square. Null for an empty image.
HBITMAP MakeBitmap(const PixelView& image, int scale);

// An icon of `image` at `scale`: the colour bitmap with its alpha, and the
// mask that says the same (a set bit where a pixel is wholly transparent,
// whose colour is then black), for whatever draws the icon by its mask. Null
// for an empty image.
HICON MakeIcon(const PixelView& image, int scale);

}  // namespace platform::win32
