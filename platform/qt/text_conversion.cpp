#include "platform/qt/text_conversion.h"

#include "platform/core/utf8.h"

namespace platform::qt {

QString FromUtf8(std::string_view text) {
    const std::u16string utf16 = Utf8ToUtf16(text);
    return QString(reinterpret_cast<const QChar*>(utf16.data()),
                   static_cast<qsizetype>(utf16.size()));
}

std::string ToUtf8(const QString& text) {
    return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<std::size_t>(text.size())));
}

QString StaticDisplayText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;  // the character after the mark is shown as it is
        } else if (text[i] == '&') {
            continue;
        }
        shown.push_back(text[i]);
    }
    return FromUtf8(shown);
}

}  // namespace platform::qt
