// The one place where the program's single-byte Windows-1252 text and Qt's
// Unicode strings meet. Every character maps to exactly one byte and back, so
// no character is ever lost or doubled; what the code page cannot hold
// becomes '?'.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

QString FromAnsi(std::string_view text);
std::string ToAnsi(const QString& text);

// A static control's text as shown: "&x" shows x (the mnemonic mark is not
// drawn) and "&&" shows one '&'.
QString StaticDisplayText(std::string_view text);

}  // namespace platform::qt
