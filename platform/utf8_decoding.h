// Text in UTF-8 as code points.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Each ill-formed part (a byte that cannot start a character, or the longest
// start of one that breaks off) becomes one U+FFFD, and decoding goes on
// with the next byte: the practice that Unicode recommends.
std::u32string DecodeUtf8(std::u8string_view text);

}  // namespace platform
