#include "png_writer.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "color_palette.h"
#include "export_error.h"

namespace tarvelo_export {
namespace {

// The picture enlarged, `bytes` bytes per pixel from `pixelBytes`.
template <typename PixelBytes>
std::vector<unsigned char> Enlarge(const platform::Surface& picture, int scale, int bytes,
                                   PixelBytes pixelBytes) {
    const std::size_t width = static_cast<std::size_t>(picture.Width()) * scale;
    const std::size_t rowBytes = width * bytes;
    std::vector<unsigned char> out(rowBytes * picture.Height() * scale);
    for (int y = 0; y < picture.Height(); ++y) {
        unsigned char* row = out.data() + static_cast<std::size_t>(y) * scale * rowBytes;
        unsigned char* at = row;
        for (int x = 0; x < picture.Width(); ++x) {
            unsigned char pixel[3];
            pixelBytes(picture.At(x, y), pixel);
            for (int copy = 0; copy < scale; ++copy) {
                at = std::copy_n(pixel, bytes, at);
            }
        }
        for (int copy = 1; copy < scale; ++copy) {
            std::copy_n(row, rowBytes, row + copy * rowBytes);
        }
    }
    return out;
}

}  // namespace

void WritePng(std::FILE* file, const platform::Surface& picture, int scale) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width() * scale);
    image.height = static_cast<png_uint_32>(picture.Height() * scale);

    ColorPalette palette;
    bool fits = true;
    for (int y = 0; y < picture.Height() && fits; ++y) {
        for (int x = 0; x < picture.Width() && fits; ++x) {
            fits = palette.IndexOf(picture.At(x, y)).has_value();
        }
    }
    std::vector<unsigned char> pixels;
    std::vector<unsigned char> table;
    if (fits) {
        image.format = PNG_FORMAT_RGB_COLORMAP;
        image.colormap_entries = static_cast<png_uint_32>(palette.Size());
        for (int i = 0; i < palette.Size(); ++i) {
            const platform::Pixel p = palette.At(i);
            table.insert(table.end(),
                         {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                          static_cast<unsigned char>(p)});
        }
        pixels = Enlarge(picture, scale, 1, [&palette](platform::Pixel p, unsigned char* out) {
            out[0] = *palette.IndexOf(p);
        });
    } else {
        image.format = PNG_FORMAT_RGB;
        pixels = Enlarge(picture, scale, 3, [](platform::Pixel p, unsigned char* out) {
            out[0] = static_cast<unsigned char>(p >> 16);
            out[1] = static_cast<unsigned char>(p >> 8);
            out[2] = static_cast<unsigned char>(p);
        });
    }
    const int written = png_image_write_to_stdio(&image, file, 0, pixels.data(), 0,
                                                 table.empty() ? nullptr : table.data());
    const int error = errno;
    const std::string message = image.message;
    png_image_free(&image);
    if (written == 0) {
        // A full disk says more than libpng's "write error".
        throw ExportError("cannot write the PNG: " +
                          (std::ferror(file) ? std::string(std::strerror(error)) : message));
    }
}

}  // namespace tarvelo_export
