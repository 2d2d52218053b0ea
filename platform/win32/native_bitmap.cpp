#include "platform/win32/native_bitmap.h"

#include <cstddef>
#include <cstdint>

namespace platform::win32 {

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

}  // namespace platform::win32
