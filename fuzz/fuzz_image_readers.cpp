// The framework's .ico and .bmp readers on arbitrary bytes. Every input goes
// to both: each rejects the other's files at the first bytes, and a crash
// input is then a plain image file that any viewer can open.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "platform/core/image_decoding.h"

namespace {

using fuzz::Require;
using platform::PixelImage;

constexpr std::uint64_t kMaxSide = 4096;
constexpr std::uint64_t kInfoHeaderSize = 40;
constexpr std::uint64_t kBitmapFileHeaderSize = 14;

std::uint64_t RowStride(std::uint64_t width, std::uint64_t bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

std::string Describe(const PixelImage& image) {
    return std::to_string(image.width) + "x" + std::to_string(image.height) + "x" +
           std::to_string(image.bitCount) + ", " + std::to_string(image.pixels.size()) + " pixels";
}

// A decoded image is as large as it says, and no larger than the bytes that
// held it: the headers and the rows of colour bits, for an icon also its mask.
void CheckImage(const PixelImage& image, std::size_t fileSize, bool icon) {
    const std::uint64_t width = static_cast<std::uint64_t>(image.width);
    const std::uint64_t height = static_cast<std::uint64_t>(image.height);
    Require(image.width >= 1 && width <= kMaxSide && image.height >= 1 && height <= kMaxSide,
            "side within 1..4096", Describe(image));
    const int depth = image.bitCount;
    Require(depth == 1 || depth == 4 || depth == 8 || depth == 24 || depth == 32,
            "a supported depth", Describe(image));
    Require(image.pixels.size() == width * height, "one pixel per place", Describe(image));
    const std::uint64_t stored = kInfoHeaderSize + RowStride(width, depth) * height +
                                 (icon ? RowStride(width, 1) * height : kBitmapFileHeaderSize);
    Require(stored <= fileSize, "the pixels came from the file", Describe(image));
    // Only a 32-bit icon carries its own alpha; anything else is opaque, or
    // fully transparent where an icon's mask says so.
    if (icon && depth == 32) {
        return;
    }
    // The description is written only for a pixel that breaks the rule: an
    // icon group may repeat one image hundreds of times, millions of pixels.
    for (const std::uint32_t pixel : image.pixels) {
        if ((pixel >> 24) != 0xFF && !(icon && pixel == 0)) {
            Require(false, "opaque or masked out", Describe(image));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);

    const std::vector<PixelImage> icons = platform::DecodeIconFile(bytes);
    if (!icons.empty()) {
        const std::size_t entries = static_cast<std::size_t>(data[4] | (data[5] << 8));
        Require(icons.size() <= entries, "no more images than directory entries");
        std::uint64_t total = 0;
        for (const PixelImage& image : icons) {
            CheckImage(image, size, true);
            total += image.pixels.size();
        }
        Require(total <= kMaxSide * kMaxSide, "an icon group within 4096 x 4096 pixels");
    }

    const std::optional<PixelImage> bitmap = platform::DecodeBitmapFile(bytes);
    if (bitmap) {
        CheckImage(*bitmap, size, false);
    }
    return 0;
}
