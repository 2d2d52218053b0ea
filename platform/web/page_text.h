// The page's texts are UTF-8 strings of JavaScript's; the framework's are
// single-byte Windows-1252. They meet only at the page's boundary.
#pragma once

#include <string>
#include <string_view>

namespace platform::web {

std::string AnsiToUtf8(std::string_view ansi);
// A character that the code page lacks becomes '?', as does a byte that is
// not part of well-formed UTF-8.
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace platform::web
