// Windows-1252, the single-byte character set of the program's texts.
#pragma once

namespace platform {

// The character that byte `b` stands for. The five bytes that the code page
// leaves undefined stand for the control characters of the same number.
char32_t DecodeWindows1252(unsigned char b);

// The byte that stands for `c`, or '?' when the code page has none.
unsigned char EncodeWindows1252(char32_t c);

}  // namespace platform
