// A small writer of .ico and .bmp files for tests: images described by a
// function from pixel to palette index or colour.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace image_files {

using Bytes = std::vector<unsigned char>;

struct Writer {
    Bytes bytes;
    Writer& U8(unsigned v) {
        bytes.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    Writer& U16(unsigned v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
    Writer& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Writer& Append(const Bytes& b) {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
};

// An image to write. `value` is a palette index for up to 8 bits per pixel,
// else 0xAARRGGBB; y counts from the top.
struct TestImage {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
    std::function<std::uint32_t(int x, int y)> value;
    std::function<bool(int x, int y)> transparent = [](int, int) { return false; };
};

inline Bytes Rows(int width, int height, int bitCount,
                  const std::function<std::uint32_t(int, int)>& value, bool topDown) {
    const std::size_t stride = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    Bytes out(stride * height);
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        unsigned char* r = out.data() + stride * row;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = value(x, y);
            switch (bitCount) {
                case 1:
                    r[x / 8] |= v << (7 - x % 8);
                    break;
                case 4:
                    r[x / 2] |= v << (x % 2 == 0 ? 4 : 0);
                    break;
                case 8:
                    r[x] = v;
                    break;
                default:
                    const int n = bitCount / 8;
                    for (int i = 0; i < n; ++i) {
                        r[n * x + i] = (v >> (8 * i)) & 0xFF;  // blue, green, red, alpha
                    }
            }
        }
    }
    return out;
}

inline Bytes InfoHeader(int width, int storedHeight, int bitCount, std::uint32_t colorsUsed,
                        std::uint32_t headerSize = 40) {
    Writer w;
    w.U32(headerSize).U32(width).U32(storedHeight).U16(1).U16(bitCount).U32(0).U32(0);
    w.U32(2835).U32(2835).U32(colorsUsed).U32(0);
    w.bytes.resize(headerSize);
    return w.bytes;
}

inline Bytes PaletteBytes(const std::vector<std::uint32_t>& palette) {
    Writer w;
    for (std::uint32_t c : palette) {
        w.U32(c & 0xFFFFFF);
    }
    return w.bytes;
}

inline std::uint32_t ColorsUsed(const TestImage& image) {
    const bool full = image.bitCount > 8 || image.palette.size() == (1u << image.bitCount);
    return full ? 0 : image.palette.size();
}

inline Bytes IconDib(const TestImage& image) {
    return Writer{}
        .Append(InfoHeader(image.width, 2 * image.height, image.bitCount, ColorsUsed(image)))
        .Append(PaletteBytes(image.palette))
        .Append(Rows(image.width, image.height, image.bitCount, image.value, false))
        .Append(Rows(
            image.width, image.height, 1,
            [&](int x, int y) { return image.transparent(x, y) ? 1u : 0u; }, false))
        .bytes;
}

inline Bytes IconFile(const std::vector<Bytes>& resources) {
    Writer w;
    w.U16(0).U16(1).U16(resources.size());
    std::uint32_t offset = 6 + 16 * resources.size();
    for (const Bytes& r : resources) {
        // Size bytes as a writer would fill them in from the DIB (0 for 256).
        const unsigned width = r.size() >= 12 ? r[4] : 0;
        const unsigned height = r.size() >= 12 ? r[8] / 2 : 0;
        w.U8(width).U8(height).U8(0).U8(0).U16(1).U16(32).U32(r.size()).U32(offset);
        offset += r.size();
    }
    for (const Bytes& r : resources) {
        w.Append(r);
    }
    return w.bytes;
}

inline Bytes BitmapFile(const TestImage& image, bool topDown, std::uint32_t headerSize = 40) {
    const Bytes palette = image.bitCount <= 8 ? PaletteBytes(image.palette) : Bytes{};
    const Bytes rows = Rows(image.width, image.height, image.bitCount, image.value, topDown);
    const std::uint32_t bitsAt = 14 + headerSize + palette.size();
    return Writer{}
        .U8('B')
        .U8('M')
        .U32(bitsAt + rows.size())
        .U16(0)
        .U16(0)
        .U32(bitsAt)
        .Append(InfoHeader(image.width, topDown ? -image.height : image.height, image.bitCount,
                           ColorsUsed(image), headerSize))
        .Append(palette)
        .Append(rows)
        .bytes;
}

inline std::vector<std::uint32_t> DistinctColours(int n) {
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < n; ++i) {
        palette.push_back((std::uint32_t(i) << 16) | (std::uint32_t(255 - i) << 8) | (i * 7 % 256));
    }
    return palette;
}

inline TestImage FourBitIcon(int side, int pattern) {
    return TestImage{
        .width = side,
        .height = side,
        .bitCount = 4,
        .palette = DistinctColours(16),
        .value = [pattern](int x, int y) { return std::uint32_t((x + pattern * y) % 16); },
        .transparent = [pattern](int x, int y) { return (x * pattern + y) % 5 == 0; },
    };
}

}  // namespace image_files
