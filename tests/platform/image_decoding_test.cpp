#include "platform/core/image_decoding.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "image_files.h"

namespace platform {
namespace {

using namespace image_files;

void Put16(Bytes& b, std::size_t at, unsigned v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// The pixels the decoder should produce; icons honour the mask.
std::vector<std::uint32_t> Expected(const TestImage& image, bool icon) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t v = image.value(x, y);
            if (icon && image.transparent(x, y)) {
                out.push_back(0);
            } else if (image.bitCount <= 8) {
                out.push_back(0xFF000000u | image.palette.at(v));
            } else {
                out.push_back(0xFF000000u | (v & 0xFFFFFF));
            }
        }
    }
    return out;
}

// A 13-pixel row needs padding at every depth.
TestImage Sample(int bitCount) {
    TestImage image;
    image.width = 13;
    image.height = 5;
    image.bitCount = bitCount;
    if (bitCount <= 8) {
        const int colours = 1 << bitCount;
        image.palette = DistinctColours(colours);
        image.value = [colours](int x, int y) { return std::uint32_t((x + 3 * y) % colours); };
    } else {
        image.value = [](int x, int y) {
            return std::uint32_t(0x00102030 + x * 0x010305 + y * 0x110000);
        };
    }
    image.transparent = [](int x, int y) { return (x + y) % 4 == 0; };
    return image;
}

Bytes TwoImageIcon() {
    return IconFile({IconDib(FourBitIcon(32, 2)), IconDib(FourBitIcon(16, 3))});
}

TestImage EightBitWithFullPalette() {
    // 17 x 16 pixels use each of the 256 entries at least once.
    return TestImage{
        .width = 17,
        .height = 16,
        .bitCount = 8,
        .palette = DistinctColours(256),
        .value = [](int x, int y) { return std::uint32_t((17 * y + x) % 256); },
    };
}

void ExpectImage(const PixelImage& actual, const TestImage& image, bool icon) {
    EXPECT_EQ(actual.width, image.width);
    EXPECT_EQ(actual.height, image.height);
    EXPECT_EQ(actual.bitCount, image.bitCount);
    EXPECT_EQ(actual.pixels, Expected(image, icon));
}

// ---------------------------------------------------------------------------
// Icons

TEST(DecodeIconFile, DecodesAFourBitGroupInFileOrderWithMaskTransparency) {
    const auto images = DecodeIconFile(TwoImageIcon());
    ASSERT_EQ(images.size(), 2u);
    ExpectImage(images[0], FourBitIcon(32, 2), true);
    ExpectImage(images[1], FourBitIcon(16, 3), true);
    // Spot checks that do not go through the test's own expectation code.
    EXPECT_EQ(images[0].pixels[0], 0u);                                // (0,0) masked
    EXPECT_EQ(images[0].pixels[1], 0xFF000000u | 0x01FE07u);           // (1,0) index 1
    EXPECT_EQ(images[1].pixels[16 * 1 + 1], 0xFF000000u | 0x04FB1Cu);  // (1,1) index 4
}

TEST(DecodeIconFile, DecodesEveryColourDepth) {
    for (int bitCount : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bitCount);
        const TestImage image = Sample(bitCount);
        const auto images = DecodeIconFile(IconFile({IconDib(image)}));
        ASSERT_EQ(images.size(), 1u);
        ExpectImage(images[0], image, true);
    }
}

TEST(DecodeIconFile, ThirtyTwoBitImagesUseTheirAlphaWhenAnyIsSet) {
    TestImage image = Sample(32);
    image.value = [](int x, int y) { return (std::uint32_t(x * 20) << 24) | (0x123456u + y); };
    image.transparent = [](int, int) { return true; };  // ignored once alpha is present
    const auto images = DecodeIconFile(IconFile({IconDib(image)}));
    ASSERT_EQ(images.size(), 1u);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            EXPECT_EQ(images[0].pixels[y * image.width + x], image.value(x, y));
        }
    }
}

TEST(DecodeIconFile, SkipsPngEntriesButKeepsTheOthers) {
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    const TestImage image = FourBitIcon(16, 3);
    const auto images = DecodeIconFile(IconFile({png, IconDib(image), png}));
    ASSERT_EQ(images.size(), 1u);
    ExpectImage(images[0], image, true);
    EXPECT_TRUE(DecodeIconFile(IconFile({png})).empty());
}

TEST(DecodeIconFile, LimitsTheTotalSizeOfAGroup) {
    // Entries may share one resource; past 4096 x 4096 pixels in all the file
    // is refused before anything is allocated for it.
    const Bytes small = IconDib(FourBitIcon(16, 3));
    Bytes shared = IconFile({small, small});
    Put32(shared, 6 + 16 + 12, 6 + 2 * 16);
    EXPECT_EQ(DecodeIconFile(shared).size(), 2u);

    const TestImage big{.width = 4096,
                        .height = 4096,
                        .bitCount = 1,
                        .palette = {0, 0xFFFFFF},
                        .value = [](int x, int) { return std::uint32_t(x % 2); }};
    Bytes huge = IconFile({IconDib(big), Bytes{}});
    Put32(huge, 6 + 16 + 8, huge.size() - (6 + 2 * 16));
    Put32(huge, 6 + 16 + 12, 6 + 2 * 16);
    EXPECT_TRUE(DecodeIconFile(huge).empty());
}

TEST(DecodeIconFile, RejectsCorruptFiles) {
    // Offsets into TwoImageIcon(): directory entries at 6 and 22, the first
    // DIB at 38.
    constexpr std::size_t kEntry = 6, kSecondEntry = 22, kDib = 38;
    struct Case {
        std::string name;
        std::function<void(Bytes&)> corrupt;
    };
    const std::vector<Case> cases = {
        {"reserved word set", [](Bytes& b) { Put16(b, 0, 1); }},
        {"cursor type", [](Bytes& b) { Put16(b, 2, 2); }},
        {"type 0", [](Bytes& b) { Put16(b, 2, 0); }},
        {"zero count", [](Bytes& b) { Put16(b, 4, 0); }},
        {"directory past the end", [](Bytes& b) { Put16(b, 4, 0xFFFF); }},
        {"offset past the end", [&](Bytes& b) { Put32(b, kEntry + 12, b.size()); }},
        {"offset at the top", [&](Bytes& b) { Put32(b, kEntry + 12, 0xFFFFFFFF); }},
        {"offset into the directory", [&](Bytes& b) { Put32(b, kEntry + 12, 0); }},
        {"huge resource size", [&](Bytes& b) { Put32(b, kEntry + 8, 0xFFFFFFFF); }},
        {"mask cut short", [&](Bytes& b) { Put32(b, kSecondEntry + 8, 295); }},
        {"header size 12", [&](Bytes& b) { Put32(b, kDib, 12); }},
        {"header size huge", [&](Bytes& b) { Put32(b, kDib, 0xFFFFFFF0); }},
        {"zero width", [&](Bytes& b) { Put32(b, kDib + 4, 0); }},
        {"negative width", [&](Bytes& b) { Put32(b, kDib + 4, -32); }},
        {"width past 4096", [&](Bytes& b) { Put32(b, kDib + 4, 4097); }},
        {"odd stored height", [&](Bytes& b) { Put32(b, kDib + 8, 63); }},
        {"zero height", [&](Bytes& b) { Put32(b, kDib + 8, 0); }},
        {"negative height", [&](Bytes& b) { Put32(b, kDib + 8, -64); }},
        {"height past 4096", [&](Bytes& b) { Put32(b, kDib + 8, 2 * 4097); }},
        {"two planes", [&](Bytes& b) { Put16(b, kDib + 12, 2); }},
        {"16 bits per pixel", [&](Bytes& b) { Put16(b, kDib + 14, 16); }},
        {"0 bits per pixel", [&](Bytes& b) { Put16(b, kDib + 14, 0); }},
        {"compressed", [&](Bytes& b) { Put32(b, kDib + 16, 2); }},
        {"palette above 2^bits", [&](Bytes& b) { Put32(b, kDib + 32, 17); }},
        {"palette index past the palette", [&](Bytes& b) { Put32(b, kDib + 32, 15); }},
        {"only the second image corrupt",
         [&](Bytes& b) { Put32(b, kDib + 744 + 16, 1); }},  // its compression
    };
    const Bytes valid = TwoImageIcon();
    ASSERT_EQ(DecodeIconFile(valid).size(), 2u);
    for (const Case& c : cases) {
        Bytes b = valid;
        c.corrupt(b);
        EXPECT_TRUE(DecodeIconFile(b).empty()) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Bitmaps

TEST(DecodeBitmapFile, DecodesEightBitsWithA256EntryPaletteBothRowOrders) {
    const TestImage image = EightBitWithFullPalette();
    for (bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
        const auto decoded = DecodeBitmapFile(BitmapFile(image, topDown));
        ASSERT_TRUE(decoded);
        ExpectImage(*decoded, image, false);
        EXPECT_EQ(decoded->pixels[0], 0xFF00FF00u);        // (0,0) index 0
        EXPECT_EQ(decoded->pixels[17 * 15], 0xFFFF00F9u);  // (0,15) index 255
    }
}

TEST(DecodeBitmapFile, DecodesEveryColourDepthBothRowOrders) {
    for (int bitCount : {1, 4, 8, 24, 32}) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(std::to_string(bitCount) + (topDown ? " top-down" : " bottom-up"));
            TestImage image = Sample(bitCount);
            if (bitCount == 32) {
                // A file's alpha byte is not used: bitmaps are opaque.
                image.value = [](int x, int y) { return 0x40000000u | (x * 0x0A0B0C + y); };
            }
            const auto decoded = DecodeBitmapFile(BitmapFile(image, topDown));
            ASSERT_TRUE(decoded);
            ExpectImage(*decoded, image, false);
        }
    }
}

TEST(DecodeBitmapFile, ReadsAShortPaletteBehindALaterHeaderVersion) {
    TestImage image = Sample(8);
    image.palette = DistinctColours(3);
    image.value = [](int x, int y) { return std::uint32_t((x + y) % 3); };
    const auto decoded = DecodeBitmapFile(BitmapFile(image, false, 124));
    ASSERT_TRUE(decoded);
    ExpectImage(*decoded, image, false);
}

TEST(DecodeBitmapFile, AcceptsSidesUpTo4096) {
    const TestImage wide{
        .width = 4096, .height = 1, .bitCount = 24, .palette = {}, .value = [](int x, int) {
            return std::uint32_t(x);
        }};
    TestImage tall = wide;
    std::swap(tall.width, tall.height);
    for (const TestImage& image : {wide, tall}) {
        for (bool topDown : {false, true}) {
            const auto decoded = DecodeBitmapFile(BitmapFile(image, topDown));
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->width, image.width);
            EXPECT_EQ(decoded->height, image.height);
        }
    }
}

TEST(DecodeBitmapFile, RejectsCorruptFiles) {
    // Offsets into an 8-bit file: the info header at 14, its palette at 54.
    struct Case {
        std::string name;
        std::function<void(Bytes&)> corrupt;
    };
    const std::vector<Case> cases = {
        {"bad magic", [](Bytes& b) { b[1] = 'A'; }},
        {"core header", [](Bytes& b) { Put32(b, 14, 12); }},
        {"header size 39", [](Bytes& b) { Put32(b, 14, 39); }},
        {"header past the end", [](Bytes& b) { Put32(b, 14, b.size()); }},
        {"header size huge", [](Bytes& b) { Put32(b, 14, 0xFFFFFFFF); }},
        {"zero width", [](Bytes& b) { Put32(b, 18, 0); }},
        {"negative width", [](Bytes& b) { Put32(b, 18, -17); }},
        {"width past 4096", [](Bytes& b) { Put32(b, 18, 4097); }},
        {"huge width", [](Bytes& b) { Put32(b, 18, 0x7FFFFFFF); }},
        {"zero height", [](Bytes& b) { Put32(b, 22, 0); }},
        {"height past 4096", [](Bytes& b) { Put32(b, 22, 4097); }},
        {"top-down height past 4096", [](Bytes& b) { Put32(b, 22, -4097); }},
        {"most negative height", [](Bytes& b) { Put32(b, 22, 0x80000000); }},
        {"zero planes", [](Bytes& b) { Put16(b, 26, 0); }},
        {"16 bits per pixel", [](Bytes& b) { Put16(b, 28, 16); }},
        {"2 bits per pixel", [](Bytes& b) { Put16(b, 28, 2); }},
        {"0 bits per pixel", [](Bytes& b) { Put16(b, 28, 0); }},
        {"run-length compressed", [](Bytes& b) { Put32(b, 30, 1); }},
        {"bit fields", [](Bytes& b) { Put32(b, 30, 3); }},
        {"palette above 2^bits",
         [](Bytes& b) {  // room made for a 257th entry
             Put32(b, 46, 257);
             Put32(b, 10, 54 + 257 * 4);
             b.insert(b.begin() + 54 + 256 * 4, 4, 0);
         }},
        {"palette index past the palette", [](Bytes& b) { Put32(b, 46, 255); }},
        {"bits inside the palette", [](Bytes& b) { Put32(b, 10, 54); }},
        {"bits past the end", [](Bytes& b) { Put32(b, 10, b.size()); }},
        {"bits offset at the top", [](Bytes& b) { Put32(b, 10, 0xFFFFFFFF); }},
        {"bits cut short", [](Bytes& b) { b.pop_back(); }},
    };
    const Bytes valid = BitmapFile(EightBitWithFullPalette(), false);
    ASSERT_TRUE(DecodeBitmapFile(valid));
    for (const Case& c : cases) {
        Bytes b = valid;
        c.corrupt(b);
        EXPECT_FALSE(DecodeBitmapFile(b)) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Any input

TEST(ImageDecoding, EveryTruncationOfAValidFileIsRejected) {
    const Bytes icon = TwoImageIcon();
    for (std::size_t n = 0; n < icon.size(); ++n) {
        EXPECT_TRUE(DecodeIconFile(std::span(icon.data(), n)).empty()) << n;
    }
    const Bytes bitmap = BitmapFile(EightBitWithFullPalette(), true);
    for (std::size_t n = 0; n < bitmap.size(); ++n) {
        EXPECT_FALSE(DecodeBitmapFile(std::span(bitmap.data(), n))) << n;
    }
}

void ExpectSane(const PixelImage& image) {
    ASSERT_GE(image.width, 1);
    ASSERT_LE(image.width, 4096);
    ASSERT_GE(image.height, 1);
    ASSERT_LE(image.height, 4096);
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
}

TEST(ImageDecoding, RandomlyMutatedFilesNeverBreakTheDecoder) {
    // Meant to run under the sanitizers, which catch any over-read. Half of
    // the changes land in the first 64 bytes, where the headers are.
    std::mt19937 random(1252);
    const Bytes files[] = {TwoImageIcon(), IconFile({IconDib(Sample(32)), IconDib(Sample(1))}),
                           BitmapFile(EightBitWithFullPalette(), false),
                           BitmapFile(Sample(4), true)};
    for (const Bytes& valid : files) {
        for (int round = 0; round < 5000; ++round) {
            Bytes b = valid;
            const int changes = 1 + random() % 6;
            for (int i = 0; i < changes; ++i) {
                const std::size_t limit = random() % 2 ? b.size() : 64;
                b[random() % limit] = static_cast<unsigned char>(random());
            }
            for (const PixelImage& image : DecodeIconFile(b)) {
                ExpectSane(image);
            }
            if (const auto image = DecodeBitmapFile(b)) {
                ExpectSane(*image);
            }
        }
    }
}

}  // namespace
}  // namespace platform
