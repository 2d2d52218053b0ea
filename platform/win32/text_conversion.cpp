#include "platform/win32/text_conversion.h"

#include "platform/core/text_1252.h"

namespace platform::win32 {

std::wstring ToWide(std::string_view text) {
    std::wstring result;
    result.reserve(text.size());
    for (char c : text) {
        // Every character of the code page is in the Basic Multilingual Plane.
        result.push_back(static_cast<wchar_t>(DecodeWindows1252(static_cast<unsigned char>(c))));
    }
    return result;
}

std::string FromWide(std::wstring_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = static_cast<char16_t>(text[i]);
        // A surrogate pair is one character outside the BMP; an unpaired
        // surrogate is a character of its own. Neither has a byte.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() &&
            static_cast<char16_t>(text[i + 1]) >= 0xDC00 &&
            static_cast<char16_t>(text[i + 1]) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(text[i + 1]) - 0xDC00);
            ++i;
        }
        result.push_back(static_cast<char>(EncodeWindows1252(c)));
    }
    return result;
}

}  // namespace platform::win32
