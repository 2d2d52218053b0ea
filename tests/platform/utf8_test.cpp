// UTF-8 at the seam: the program's Windows-1252 texts both ways, the UTF-16
// of the window systems, and what becomes of bytes that are not UTF-8.
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Utf8, EveryWindows1252ByteBecomesItsCharacterAndComesBack) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Windows1252ToUtf8(byte);
        EXPECT_EQ(Utf8ToWindows1252(utf8), byte) << "byte " << b;
        EXPECT_EQ(CountUtf8Characters(utf8), 1u) << "byte " << b;
    }
}

TEST(Utf8, TheBytesWhereTheCodePageDiffersFromLatin1) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x80, "\xE2\x82\xAC"},                      // €
        {0x81, "\xC2\x81"},                          // undefined: keeps its number
        {0x85, "\xE2\x80\xA6"},                      // …
        {0x8A, "\xC5\xA0"},                          // Š
        {0x96, "\xE2\x80\x93"},                      // –
        {0x9F, "\xC5\xB8"},                          // Ÿ
        {0xA0, "\xC2\xA0"},     {0xB0, "\xC2\xB0"},  // °
        {0xFF, "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8)
            << std::hex << int{c.byte};
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), std::string(1, static_cast<char>(c.byte)));
    }
}

TEST(Utf8, ACharacterWithoutAByteIsOneQuestionMark) {
    EXPECT_EQ(Utf8ToWindows1252("\xCE\x93 \xCE\xBB \xCE\xA9 \xE2\x88\x9E \xC2\xB0"),
              "? ? ? ? \xB0");
    EXPECT_EQ(Utf8ToWindows1252("a\xF0\x9F\x98\x80"
                                "b"),
              "a?b");
    EXPECT_EQ(Utf8ToWindows1252("\xC2\x80\xC2\x9F"), "??");  // C1 controls, not € and Ÿ
}

// Each maximal ill-formed subsequence stands for one character, U+FFFD.
TEST(Utf8, IllFormedSequencesAreOneReplacementCharacterEach) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string wellFormed;
    };
    const std::string r = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"an overlong NUL", "\xC0\x80", r + r},
        {"an overlong A", "\xC1\x81", r + r},
        {"an overlong three-byte form", "\xE0\x80\x80", r + r + r},
        {"a surrogate", "\xED\xA0\x80", r + r + r},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"F5 to FF lead nothing", "\xF5\xF8\xFF", r + r + r},
        {"a stray continuation",
         "a\x80"
         "b",
         "a" + r + "b"},
        {"a truncated sequence",
         "\xE2\x82"
         "x",
         r + "x"},
        {"truncated at the end", "x\xF0\x9F\x98", "x" + r},
        {"the largest", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToWellFormedUtf8(c.bytes), c.wellFormed);
        EXPECT_EQ(CountUtf8Characters(c.bytes), CountUtf8Characters(c.wellFormed));
    }
    EXPECT_EQ(Utf8ToWindows1252("\xC0\x80"
                                "A"),
              "??A");
}

TEST(Utf8, Utf16BothWays) {
    EXPECT_EQ(Utf8ToUtf16("\xCE\x93\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::u16string{u'\u0393', u'\u20AC', 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'\u0393', 0xD83D, 0xDE00}), "\xCE\x93\xF0\x9F\x98\x80");
    // An unpaired surrogate is one U+FFFD, at either end of the text.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD800, u'x', 0xDC00}), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

}  // namespace
}  // namespace platform
