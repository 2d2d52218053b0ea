#include "platform/qt/text_conversion.h"

#include "platform/core/text_1252.h"

namespace platform::qt {

QString FromAnsi(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) {
        const char32_t u = DecodeWindows1252(static_cast<unsigned char>(c));
        result.append(QChar(static_cast<char16_t>(u)));  // every cp1252 character is in the BMP
    }
    return result;
}

std::string ToAnsi(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text.at(i).unicode();
        // A surrogate pair is one character outside the BMP; an unpaired
        // surrogate is a character of its own. Neither has a byte.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            u = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        result.push_back(static_cast<char>(EncodeWindows1252(u)));
    }
    return result;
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
    return FromAnsi(shown);
}

}  // namespace platform::qt
