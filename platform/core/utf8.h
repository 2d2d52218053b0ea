// UTF-8, the encoding of texts at the backend seam, where it meets the
// program's single-byte Windows-1252 texts and the UTF-16 of the window
// systems. Well-formed text converts exactly; nothing ill-formed gets
// through: each ill-formed sequence stands for one U+FFFD, as Unicode
// recommends (its maximal subpart), so that no byte is lost unseen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The character at `at`, moving `at` past it: U+FFFD for a stray
// continuation byte, a truncated or overlong sequence, a surrogate, or
// anything beyond U+10FFFF. `at` must lie inside the text.
char32_t DecodeUtf8(std::string_view text, std::size_t& at);
// The whole text as code points, each ill-formed sequence one U+FFFD: what
// drawn text shows, one cell a character.
std::u32string DecodeUtf8(std::u8string_view text);
// Appends `c`; what is no Unicode scalar value appends U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

// The program's single-byte texts, as the A functions of Windows take them:
// every byte stands for one character and comes back as the same byte.
std::string Windows1252ToUtf8(std::string_view text);
// A character the code page lacks becomes '?', as an ill-formed sequence
// does.
std::string Utf8ToWindows1252(std::string_view utf8);
// The number of characters, each ill-formed sequence counted as one.
std::size_t CountUtf8Characters(std::string_view utf8);

// Any text as well-formed UTF-8.
std::string ToWellFormedUtf8(std::string_view text);

// UTF-16, as Windows and Qt hold text. A surrogate pair is one character; an
// unpaired surrogate, or what UTF-8 cannot hold, becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace platform
