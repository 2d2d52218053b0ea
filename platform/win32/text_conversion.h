// The framework's single-byte Windows-1252 texts and the wide (UTF-16) texts
// of the Windows API, so that a German or French Windows shows them right
// whatever its own code page.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring ToWide(std::string_view text);
// Characters without a byte in Windows-1252 become '?'.
std::string FromWide(std::wstring_view text);

}  // namespace platform::win32
