#include "platform/core/image_decoding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// Decoding rules (anything outside them is rejected rather than guessed at):
// - Images are 1..4096 pixels on each side; an icon group holds at most
//   4096 x 4096 pixels in all, so a directory that points many entries at one
//   large image cannot make us allocate without bound.
// - Only uncompressed DIBs of 1, 4, 8, 24 or 32 bits per pixel with a header of
//   at least 40 bytes and one plane.
// - A palette holds biClrUsed entries, or 2^bits when that is 0; more than
//   2^bits entries, or a pixel naming an entry past the end, makes the image
//   corrupt.
// - Icon entries stored as PNG are skipped (we carry no PNG decoder); every
//   other entry must be a well-formed DIB or the whole file is corrupt.
// - The DIB header, not the icon directory, decides an icon image's size and
//   depth: the directory's size bytes cannot express more than 256 and its
//   colour fields are often left 0.
// - .bmp images are opaque. Icon pixels take the AND mask (1 = transparent,
//   stored as 0), except 32-bit images with any non-zero alpha, whose alpha
//   channel is used as is.
// All offset arithmetic is done in 64 bits on values read as at most 32 bits,
// so no sum below can overflow.

namespace platform {
namespace {

using Bytes = std::span<const unsigned char>;

constexpr std::int64_t kMaxSide = 4096;
constexpr std::uint64_t kMaxGroupPixels = 4096ull * 4096ull;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
constexpr std::uint32_t kMinInfoHeaderSize = 40;
constexpr std::uint32_t kOpaque = 0xFF000000u;

bool Fits(Bytes data, std::uint64_t offset, std::uint64_t length) {
    return offset <= data.size() && length <= data.size() - offset;
}

// Callers check Fits first.
std::uint16_t U16(Bytes data, std::uint64_t at) {
    return static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
}
std::uint32_t U32(Bytes data, std::uint64_t at) {
    return static_cast<std::uint32_t>(data[at]) | (static_cast<std::uint32_t>(data[at + 1]) << 8) |
           (static_cast<std::uint32_t>(data[at + 2]) << 16) |
           (static_cast<std::uint32_t>(data[at + 3]) << 24);
}
std::int32_t I32(Bytes data, std::uint64_t at) {
    return static_cast<std::int32_t>(U32(data, at));
}

std::uint32_t Rgb(unsigned char r, unsigned char g, unsigned char b) {
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

bool IsPaletted(int bitCount) {
    return bitCount <= 8;
}

bool IsSupportedDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

// Bytes in one stored row: rows are padded to whole 32-bit words.
std::uint64_t RowStride(int width, int bitCount) {
    return (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
}

// The fields of a BITMAPINFOHEADER we act on, already checked for sense.
struct InfoHeader {
    std::uint32_t size = 0;
    int width = 0;
    std::int64_t height = 0;  // as stored: doubled for icons, negative when top-down
    int bitCount = 0;
    std::uint64_t paletteEntries = 0;  // entries that follow the header
};

std::optional<InfoHeader> ReadInfoHeader(Bytes data, std::uint64_t at) {
    if (!Fits(data, at, kMinInfoHeaderSize)) {
        return std::nullopt;
    }
    InfoHeader h;
    h.size = U32(data, at);
    const std::int32_t width = I32(data, at + 4);
    h.height = I32(data, at + 8);
    const std::uint16_t planes = U16(data, at + 12);
    h.bitCount = U16(data, at + 14);
    const std::uint32_t compression = U32(data, at + 16);
    const std::uint32_t colorsUsed = U32(data, at + 32);
    if (h.size < kMinInfoHeaderSize || !Fits(data, at, h.size) || planes != 1 ||
        compression != kUncompressed || !IsSupportedDepth(h.bitCount) || width <= 0 ||
        width > kMaxSide) {
        return std::nullopt;
    }
    h.width = width;
    if (IsPaletted(h.bitCount)) {
        const std::uint64_t full = std::uint64_t{1} << h.bitCount;
        if (colorsUsed > full) {
            return std::nullopt;
        }
        h.paletteEntries = colorsUsed == 0 ? full : colorsUsed;
    } else {
        // A deeper image may still carry a colour table (a display hint) in
        // front of its bits; only its length matters.
        h.paletteEntries = colorsUsed;
    }
    return h;
}

std::vector<std::uint32_t> ReadPalette(Bytes data, std::uint64_t at, std::uint64_t entries) {
    std::vector<std::uint32_t> palette;
    palette.reserve(entries);
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::uint64_t p = at + 4 * i;  // stored blue, green, red, unused
        palette.push_back(kOpaque | Rgb(data[p + 2], data[p + 1], data[p]));
    }
    return palette;
}

// Decodes the colour bits of a DIB into opaque pixels (or pixels carrying the
// stored alpha when `keepAlpha`), top row first. `bits` holds exactly
// RowStride * height bytes. Nothing when a pixel names a missing palette entry.
std::optional<PixelImage> DecodeColourBits(Bytes bits, int width, int height, bool bottomUp,
                                           int bitCount, const std::vector<std::uint32_t>& palette,
                                           bool keepAlpha) {
    PixelImage image;
    image.width = width;
    image.height = height;
    image.bitCount = bitCount;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    const std::uint64_t stride = RowStride(width, bitCount);
    for (int row = 0; row < height; ++row) {
        const unsigned char* src = bits.data() + stride * row;
        const int y = bottomUp ? height - 1 - row : row;
        std::uint32_t* dst = image.pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            std::uint32_t index = 0;
            switch (bitCount) {
                case 1:
                    index = (src[x / 8] >> (7 - x % 8)) & 1u;
                    break;
                case 4:
                    index = (src[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu;
                    break;
                case 8:
                    index = src[x];
                    break;
                case 24: {
                    const unsigned char* p = src + 3 * x;
                    dst[x] = kOpaque | Rgb(p[2], p[1], p[0]);
                    continue;
                }
                default: {  // 32
                    const unsigned char* p = src + 4 * x;
                    const std::uint32_t alpha = keepAlpha ? std::uint32_t{p[3]} << 24 : kOpaque;
                    dst[x] = alpha | Rgb(p[2], p[1], p[0]);
                    continue;
                }
            }
            if (index >= palette.size()) {
                return std::nullopt;
            }
            dst[x] = palette[index];
        }
    }
    return image;
}

// ---------------------------------------------------------------------------
// Icons

constexpr std::uint64_t kIconDirSize = 6;
constexpr std::uint64_t kIconEntrySize = 16;
constexpr std::uint16_t kIconType = 1;
constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};

bool IsPng(Bytes resource) {
    return resource.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), resource.begin());
}

// A checked icon image whose pixels are still to be decoded.
struct IconLayout {
    InfoHeader header;
    int height = 0;  // of the image, half the stored DIB height
    Bytes palette;
    Bytes colourBits;
    Bytes maskBits;
};

std::optional<IconLayout> LayOutIconImage(Bytes dib) {
    const auto header = ReadInfoHeader(dib, 0);
    // The stored height covers the colour bitmap and the mask stacked; icons
    // are always bottom-up.
    if (!header || header->height <= 0 || header->height % 2 != 0 ||
        header->height / 2 > kMaxSide) {
        return std::nullopt;
    }
    IconLayout layout;
    layout.header = *header;
    layout.height = static_cast<int>(header->height / 2);
    const std::uint64_t paletteAt = header->size;
    const std::uint64_t paletteSize = 4 * header->paletteEntries;
    const std::uint64_t colourAt = paletteAt + paletteSize;
    const std::uint64_t colourSize = RowStride(header->width, header->bitCount) * layout.height;
    const std::uint64_t maskAt = colourAt + colourSize;
    const std::uint64_t maskSize = RowStride(header->width, 1) * layout.height;
    if (!Fits(dib, paletteAt, paletteSize) || !Fits(dib, colourAt, colourSize) ||
        !Fits(dib, maskAt, maskSize)) {
        return std::nullopt;
    }
    layout.palette = dib.subspan(paletteAt, paletteSize);
    layout.colourBits = dib.subspan(colourAt, colourSize);
    layout.maskBits = dib.subspan(maskAt, maskSize);
    return layout;
}

bool HasAlphaChannel(const IconLayout& layout) {
    if (layout.header.bitCount != 32) {
        return false;
    }
    for (std::size_t i = 3; i < layout.colourBits.size(); i += 4) {
        if (layout.colourBits[i] != 0) {
            return true;
        }
    }
    return false;
}

std::optional<PixelImage> DecodeIconImage(const IconLayout& layout) {
    const InfoHeader& h = layout.header;
    const std::vector<std::uint32_t> palette =
        IsPaletted(h.bitCount) ? ReadPalette(layout.palette, 0, h.paletteEntries)
                               : std::vector<std::uint32_t>{};
    const bool alpha = HasAlphaChannel(layout);
    auto image = DecodeColourBits(layout.colourBits, h.width, layout.height, true, h.bitCount,
                                  palette, alpha);
    if (!image || alpha) {
        return image;
    }
    const std::uint64_t stride = RowStride(h.width, 1);
    for (int row = 0; row < layout.height; ++row) {
        const unsigned char* mask = layout.maskBits.data() + stride * row;
        std::uint32_t* dst =
            image->pixels.data() + static_cast<std::size_t>(layout.height - 1 - row) * h.width;
        for (int x = 0; x < h.width; ++x) {
            if ((mask[x / 8] >> (7 - x % 8)) & 1u) {
                dst[x] = 0;
            }
        }
    }
    return image;
}

// ---------------------------------------------------------------------------
// Bitmaps

constexpr std::uint64_t kBitmapFileHeaderSize = 14;

}  // namespace

std::vector<PixelImage> DecodeIconFile(Bytes bytes) {
    if (!Fits(bytes, 0, kIconDirSize) || U16(bytes, 0) != 0 || U16(bytes, 2) != kIconType) {
        return {};
    }
    const std::uint16_t count = U16(bytes, 4);
    const std::uint64_t directoryEnd = kIconDirSize + kIconEntrySize * count;
    if (count == 0 || !Fits(bytes, 0, directoryEnd)) {
        return {};
    }
    // Check every entry and the total size before decoding any of them.
    std::vector<IconLayout> layouts;
    std::uint64_t totalPixels = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint64_t entry = kIconDirSize + kIconEntrySize * i;
        const std::uint32_t size = U32(bytes, entry + 8);
        const std::uint32_t offset = U32(bytes, entry + 12);
        if (offset < directoryEnd || !Fits(bytes, offset, size)) {
            return {};
        }
        const Bytes resource = bytes.subspan(offset, size);
        if (IsPng(resource)) {
            continue;
        }
        auto layout = LayOutIconImage(resource);
        if (!layout) {
            return {};
        }
        totalPixels += static_cast<std::uint64_t>(layout->header.width) * layout->height;
        if (totalPixels > kMaxGroupPixels) {
            return {};
        }
        layouts.push_back(*layout);
    }
    std::vector<PixelImage> images;
    images.reserve(layouts.size());
    for (const IconLayout& layout : layouts) {
        auto image = DecodeIconImage(layout);
        if (!image) {
            return {};
        }
        images.push_back(std::move(*image));
    }
    return images;
}

std::optional<PixelImage> DecodeBitmapFile(Bytes bytes) {
    if (!Fits(bytes, 0, kBitmapFileHeaderSize) || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t bitsAt = U32(bytes, 10);
    const auto header = ReadInfoHeader(bytes, kBitmapFileHeaderSize);
    // A negative height marks rows stored top-down.
    if (!header || header->height == 0 || header->height < -kMaxSide || header->height > kMaxSide) {
        return std::nullopt;
    }
    const bool bottomUp = header->height > 0;
    const int height = static_cast<int>(bottomUp ? header->height : -header->height);
    const std::uint64_t paletteAt = kBitmapFileHeaderSize + header->size;
    // In a file the bits have their own offset, so a colour table of a deeper
    // image is simply not read.
    const std::uint64_t paletteEntries = IsPaletted(header->bitCount) ? header->paletteEntries : 0;
    const std::uint64_t paletteSize = 4 * paletteEntries;
    const std::uint64_t bitsSize = RowStride(header->width, header->bitCount) * height;
    if (!Fits(bytes, paletteAt, paletteSize) || bitsAt < paletteAt + paletteSize ||
        !Fits(bytes, bitsAt, bitsSize)) {
        return std::nullopt;
    }
    const std::vector<std::uint32_t> palette = ReadPalette(bytes, paletteAt, paletteEntries);
    return DecodeColourBits(bytes.subspan(bitsAt, bitsSize), header->width, height, bottomUp,
                            header->bitCount, palette, false);
}

}  // namespace platform
