#include "platform/win32/text_conversion.h"

#include "platform/core/utf8.h"

namespace platform::win32 {

// A wchar_t is a UTF-16 code unit on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring ToWide(std::string_view utf8) {
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    return std::wstring(utf16.begin(), utf16.end());
}

std::string FromWide(std::wstring_view text) {
    const std::u16string utf16(text.begin(), text.end());
    return Utf16ToUtf8(utf16);
}

}  // namespace platform::win32
