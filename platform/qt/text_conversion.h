// The one place where the framework's texts, UTF-8 at the seam, and Qt's
// Unicode strings meet.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

QString FromUtf8(std::string_view text);
std::string ToUtf8(const QString& text);

// A static control's text as shown: "&x" shows x (the mnemonic mark is not
// drawn) and "&&" shows one '&'.
QString StaticDisplayText(std::string_view text);

}  // namespace platform::qt
