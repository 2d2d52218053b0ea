#include "platform/core/text_1252.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Windows1252, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(byte)), byte) << "byte " << b;
    }
}

TEST(Windows1252, DecodesTheBytesThatDifferFromLatin1) {
    EXPECT_EQ(DecodeWindows1252(0x41), U'A');
    EXPECT_EQ(DecodeWindows1252(0x80), U'€');
    EXPECT_EQ(DecodeWindows1252(0x8A), U'Š');
    EXPECT_EQ(DecodeWindows1252(0x96), U'–');
    EXPECT_EQ(DecodeWindows1252(0x9F), U'Ÿ');
    EXPECT_EQ(DecodeWindows1252(0x9D), U'\u009D');  // undefined: keeps its number
    EXPECT_EQ(DecodeWindows1252(0xA0), U'\u00A0');
    EXPECT_EQ(DecodeWindows1252(0xE9), U'é');
}

TEST(Windows1252, EncodesCharactersWithAndWithoutAByte) {
    struct Case {
        char32_t c;
        unsigned char byte;
    };
    const Case cases[] = {
        {U'\0', 0x00},
        {U'A', 0x41},
        {U'€', 0x80},
        {U'‚', 0x82},
        {U'™', 0x99},
        {U'ž', 0x9E},
        {U'Ÿ', 0x9F},
        {U'é', 0xE9},
        {U'ÿ', 0xFF},
        {U'\u0081', 0x81},
        {U'\u008D', 0x8D},
        {U'\u008F', 0x8F},
        {U'\u0090', 0x90},
        {U'\u009D', 0x9D},
        // No byte: '?'.
        {U'Ω', '?'},
        {U'\U0001F600', '?'},
        {U'\u0080', '?'},  // 0x80 stands for the euro sign, not this control
        {U'\u009F', '?'},  // likewise 0x9F for Ÿ
        {U'\u0100', '?'},
        {U'\uFFFD', '?'},
        {U'\U0010FFFF', '?'},
        {char32_t{0x110000}, '?'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeWindows1252(c.c), c.byte) << "U+" << std::hex << std::uint32_t{c.c};
    }
}

}  // namespace
}  // namespace platform
