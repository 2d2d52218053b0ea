// The page's texts are UTF-8 strings of JavaScript's; the framework's are
// single-byte Windows-1252. They meet only at the page's boundary.
#pragma once

#include <string>
#include <string_view>

namespace platform::web {

std::string AnsiToUtf8(std::string_view ansi);
// A character that the code page lacks becomes '?'; so does each piece of
// what is not well-formed UTF-8 (an overlong form, a surrogate, a code point
// above U+10FFFF, a byte that cannot start or continue a sequence): the
// longest start of a sequence that could have been well-formed, or one byte.
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace platform::web
