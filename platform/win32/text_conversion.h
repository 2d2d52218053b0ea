// The framework's texts, UTF-8 at the seam, and the wide (UTF-16) texts of
// the Windows API.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring ToWide(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string FromWide(std::wstring_view text);

}  // namespace platform::win32
