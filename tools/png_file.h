// A minimal PNG encoder: 8-bit RGBA, no filtering, the image data in
// uncompressed ("stored") deflate blocks. Icons are tiny, so the size cost is
// small, and the build needs neither zlib nor Qt.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tools {

// The PNG file of a width x height image whose pixels are 0xAARRGGBB, row-major
// from the top. pixels.size() must be width * height.
std::vector<unsigned char> EncodePng(int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace tools
