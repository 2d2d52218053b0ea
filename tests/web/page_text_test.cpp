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

}  // namespace
