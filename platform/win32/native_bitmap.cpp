#include "platform/win32/native_bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::win32 {
namespace {

bool Transparent(std::uint32_t pixel) {
    return (pixel >> 24) == 0;
}

// A 1-bit mask of `image` at `scale`, in the layout CreateBitmap takes: rows
// from the top, the leftmost pixel in the highest bit, each row a whole
// number of 16-bit words.
std::vector<std::uint8_t> MaskBits(const PixelView& image, int scale) {
    const int width = image.width * scale;
    const int height = image.height * scale;
    const std::size_t stride = static_cast<std::size_t>((width + 15) / 16) * 2;
    std::vector<std::uint8_t> bits(stride * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = image.pixels + static_cast<std::size_t>(y / scale) * image.width;
        for (int x = 0; x < width; ++x) {
            if (Transparent(row[x / scale])) {
                bits[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x / 8)] |=
                    static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
    }
    return bits;
}

}  // namespace

HBITMAP MakeBitmap(const PixelView& image, int scale) {
    if (image.pixels == nullptr || image.width <= 0 || image.height <= 0) {
        return nullptr;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width * scale;
    info.bmiHeader.biHeight = -image.height * scale;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        return nullptr;
    }
    auto* out = static_cast<std::uint32_t*>(bits);
    const int width = image.width * scale;
    for (int y = 0; y < image.height * scale; ++y) {
        const std::uint32_t* row = image.pixels + static_cast<std::size_t>(y / scale) * image.width;
        for (int x = 0; x < width; ++x) {
            out[static_cast<std::size_t>(y) * width + x] = row[x / scale];
        }
    }
    return bitmap;
}

HICON MakeIcon(const PixelView& image, int scale) {
    if (image.pixels == nullptr || image.width <= 0 || image.height <= 0) {
        return nullptr;
    }
    KeptImage colours = KeptImage::Of(image);
    for (std::uint32_t& pixel : colours.pixels) {
        if (Transparent(pixel)) {
            pixel = 0;
        }
    }
    HBITMAP colour = MakeBitmap(colours.View(), scale);
    const std::vector<std::uint8_t> maskBits = MaskBits(image, scale);
    HBITMAP mask = CreateBitmap(image.width * scale, image.height * scale, 1, 1, maskBits.data());
    HICON icon = nullptr;
    if (colour != nullptr && mask != nullptr) {
        ICONINFO info{TRUE, 0, 0, mask, colour};
        icon = CreateIconIndirect(&info);  // copies both bitmaps
    }
    if (mask != nullptr) {
        DeleteObject(mask);
    }
    if (colour != nullptr) {
        DeleteObject(colour);
    }
    return icon;
}

}  // namespace platform::win32
