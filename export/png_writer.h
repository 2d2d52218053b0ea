// One picture as a PNG, written with libpng: with a colour table of only its
// colours when it has no more than 256 of them.
#pragma once

#include <cstdio>

#include "platform/core/surface.h"

namespace tarvelo_export {

// Writes `picture` to `file`, which stays the caller's, each pixel as a
// `scale` x `scale` square. Throws ExportError.
void WritePng(std::FILE* file, const platform::Surface& picture, int scale);

}  // namespace tarvelo_export
