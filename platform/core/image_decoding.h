// Decoding of .ico and .bmp file data into plain pixel images. Corrupt or
// unsupported data yields nothing, never a crash.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct PixelImage {
    int width = 0;
    int height = 0;
    int bitCount = 0;                   // colour depth of the source image
    std::vector<std::uint32_t> pixels;  // row-major from the top, 0xAARRGGBB
};

// Every image of an icon file (an icon group), in file order; empty when the
// data is not a well-formed icon file.
std::vector<PixelImage> DecodeIconFile(std::span<const unsigned char> bytes);

// The image of a .bmp file; nothing when the data is not a well-formed bitmap.
std::optional<PixelImage> DecodeBitmapFile(std::span<const unsigned char> bytes);

}  // namespace platform
