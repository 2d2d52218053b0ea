// icon_to_png <file.ico> <size> <out.png>
//
// Writes the icon at size x size for the desktop's icon theme. An image of
// exactly that size is taken as it is; otherwise the largest image whose side
// divides the size is blown up by whole-number nearest-neighbour scaling, so
// that the small pixel-art icon stays sharp rather than blurred.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/image_decoding.h"
#include "png_file.h"

namespace {

const platform::PixelImage* PickSource(const std::vector<platform::PixelImage>& images, int size) {
    const platform::PixelImage* best = nullptr;
    for (const platform::PixelImage& image : images) {
        if (image.width != image.height || size % image.width != 0) {
            continue;
        }
        if (best == nullptr || image.width > best->width) {
            best = &image;
        }
    }
    return best;
}

std::vector<std::uint32_t> Scale(const platform::PixelImage& image, int factor) {
    const int side = image.width * factor;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            pixels.push_back(
                image.pixels[static_cast<std::size_t>(y / factor) * image.width + x / factor]);
        }
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_to_png <file.ico> <size> <out.png>\n");
        return 2;
    }
    const std::string_view sizeText = argv[2];
    int size = 0;
    const auto [end, error] = std::from_chars(sizeText.begin(), sizeText.end(), size);
    if (error != std::errc{} || end != sizeText.end() || size <= 0 || size > 1024) {
        std::fprintf(stderr, "icon_to_png: bad size '%s'\n", argv[2]);
        return 2;
    }

    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "icon_to_png: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    const std::vector<platform::PixelImage> images = platform::DecodeIconFile(bytes);
    const platform::PixelImage* source = PickSource(images, size);
    if (source == nullptr) {
        std::fprintf(stderr, "icon_to_png: %s has no image that scales to %dx%d\n", argv[1], size,
                     size);
        return 1;
    }

    const std::vector<unsigned char> png =
        tools::EncodePng(size, size, Scale(*source, size / source->width));
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "icon_to_png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
