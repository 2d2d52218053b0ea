// The framework's Windows-1252 texts at the wide functions of the API.
#include "platform/win32/text_conversion.h"

#include <gtest/gtest.h>

namespace {

using platform::win32::FromWide;
using platform::win32::ToWide;

struct Case {
    const char* what;
    std::string ansi;
    std::wstring wide;
};

const Case kCases[] = {
    {"plain ASCII", "Load Impedance", L"Load Impedance"},
    {"Latin-1 letters of German and French", "\xC4nderung \xE9t\xE9",
     L"\u00C4nderung \u00E9t\u00E9"},
    {"the euro sign and quotes from 0x80..0x9F", "\x80 \x93x\x94", L"\u20AC \u201Cx\u201D"},
    {"an undefined byte keeps its number", "\x81", L"\u0081"},
    {"the Greek gamma has no byte", "?", L"\u0393"},
    {"a character outside the BMP is one '?'", "a?b", L"a\U0001F600b"},
    {"an unpaired surrogate is one '?'", "?x", std::wstring{wchar_t(0xD800), L'x'}},
    {"empty", "", L""},
};

TEST(TextConversion, WideFromAnsiAndBack) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FromWide(c.wide), c.ansi);
        if (c.ansi.find('?') == std::string::npos) {
            EXPECT_EQ(ToWide(c.ansi), c.wide);
        }
    }
}

TEST(TextConversion, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(FromWide(ToWide(all)), all);
}

}  // namespace
