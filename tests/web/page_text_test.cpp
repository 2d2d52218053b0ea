// Texts crossing the page's boundary: every single-byte character goes to
// the page and comes back as it was; what the code page lacks becomes '?'.
#include <gtest/gtest.h>

#include <string>

#include "platform/web/page_text.h"

namespace {

using platform::web::AnsiToUtf8;
using platform::web::Utf8ToAnsi;

TEST(PageText, EveryByteComesBackAsItWas) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(PageText, CharactersOfTheCodePageAboveAscii) {
    struct Case {
        const char* utf8;
        std::string ansi;
    };
    const Case cases[] = {
        {"\xE2\x82\xAC", "\x80"},            // euro sign
        {"\xCE\xA9", "?"},                   // Greek capital omega: not in the code page
        {"50\xE2\x80\x93j", "50\x96j"},      // en dash
        {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},  // é
        {"\xF0\x9F\x98\x80", "?"},           // outside the basic plane
        {"a\x80z", "a?z"},                   // a stray continuation byte
        {"a\xE2\x82", "a?"},                 // cut short at the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
    }
    EXPECT_EQ(AnsiToUtf8("\x80 \x96"), "\xE2\x82\xAC \xE2\x80\x93");
}

// What is not well-formed UTF-8 never reads as a character it might stand
// for: each piece of it is one '?', where a character the code page lacks is
// one '?' for its whole sequence.
TEST(PageText, IllFormedSequencesBecomeOneQuestionMarkAPiece) {
    struct Case {
        std::string utf8;
        std::string ansi;
    };
    const Case cases[] = {
        {std::string("\xC0\x80", 2), "??"},  // NUL, overlong
        {"\xC1\x81", "??"},                  // 'A', overlong
        {"\xE0\x80\x80", "???"},             // NUL in three bytes
        {"\xE0\x81\x81", "???"},             // 'A' in three bytes
        {"\xF0\x80\x80\x80", "????"},        // NUL in four bytes
        {"\xF0\x8F\xBF\xBF", "????"},        // U+FFFF in four bytes
        {"\xED\xA0\x80", "???"},             // a high surrogate
        {"\xED\xBF\xBF", "???"},             // a low surrogate
        {"\xF4\x90\x80\x80", "????"},        // U+110000
        {"\xF5\x80\x80\x80", "????"},        // no lead above F4
        {"\xF8\x88\x80\x80\x80", "?????"},   // five bytes, once allowed
        {"\xFC\x84\x80\x80\x80\x80", "??????"},
        {"a\xFEz\xFF", "a?z?"},
        {"\xE2\x82z", "?z"},  // cut short by a character
        {"\xF0\x9F\x98", "?"},
        // The edges of what is well-formed: one character each.
        {"\xC2\xA0", "\xA0"},
        {"\xC3\xBF", "\xFF"},
        {"\xDF\xBF", "?"},          // U+07FF
        {"\xE0\xA0\x80", "?"},      // U+0800
        {"\xED\x9F\xBF", "?"},      // U+D7FF
        {"\xEE\x80\x80", "?"},      // U+E000
        {"\xEF\xBF\xBF", "?"},      // U+FFFF
        {"\xF0\x90\x80\x80", "?"},  // U+10000
        {"\xF4\x8F\xBF\xBF", "?"},  // U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << testing::PrintToString(c.utf8);
    }
}

}  // namespace
