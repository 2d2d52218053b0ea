// UTF-8 texts as plain bytes for GoogleTest's comparisons: Debian's GoogleTest
// library is built without the char8_t printers, and bytes print as readable
// text on a UTF-8 terminal anyway.
#pragma once

#include <string>
#include <string_view>

inline std::string Utf8(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}
