// The framework's texts, UTF-8 at the seam, at the wide functions of the API.
#include "platform/win32/text_conversion.h"

#include <gtest/gtest.h>

namespace {

using platform::win32::FromWide;
using platform::win32::ToWide;

struct Case {
    const char* what;
    std::string utf8;
    std::wstring wide;
};

const Case kCases[] = {
    {"plain ASCII", "Load Impedance", L"Load Impedance"},
    {"Latin-1 letters of German and French", "\xC3\x84nderung \xC3\xA9t\xC3\xA9",
     L"\u00C4nderung \u00E9t\u00E9"},
    {"the euro sign and quotes", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D", L"\u20AC \u201Cx\u201D"},
    {"Greek and the lab's signs", "\xCE\x93 \xCE\xBB \xCE\xA9 \xE2\x88\x9E \xC2\xB0",
     L"\u0393 \u03BB \u03A9 \u221E \u00B0"},
    {"a character outside the BMP, a surrogate pair",
     "a\xF0\x9F\x98\x80"
     "b",
     L"a\U0001F600b"},
    {"empty", "", L""},
};

TEST(TextConversion, WideFromUtf8AndBack) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FromWide(c.wide), c.utf8);
        EXPECT_EQ(ToWide(c.utf8), c.wide);
    }
}

TEST(TextConversion, WhatIsIllFormedBecomesTheReplacementCharacter) {
    EXPECT_EQ(FromWide(std::wstring{wchar_t(0xD800), L'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(ToWide("\xC0\x80x"), std::wstring(L"\uFFFD\uFFFDx"));  // an overlong NUL
}

}  // namespace
