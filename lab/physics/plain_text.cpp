#include "lab/physics/plain_text.h"

namespace lab {

bool IsBlank(char8_t c) {
    return c == u8' ' || (c >= u8'\t' && c <= u8'\r');
}

std::u8string_view TrimBlanks(std::u8string_view text) {
    std::size_t nFirst = 0;
    while (nFirst < text.size() && IsBlank(text[nFirst])) {
        ++nFirst;
    }
    std::size_t nEnd = text.size();
    while (nEnd > nFirst && IsBlank(text[nEnd - 1])) {
        --nEnd;
    }
    return text.substr(nFirst, nEnd - nFirst);
}

bool IsWord(std::u8string_view text, std::string_view word) {
    text = TrimBlanks(text);
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char8_t c = text[i];
        if (c >= u8'A' && c <= u8'Z') {
            c = static_cast<char8_t>(c - u8'A' + u8'a');
        }
        if (c != static_cast<char8_t>(word[i])) {
            return false;
        }
    }
    return true;
}

std::u8string AsUtf8(std::string_view bytes) {
    return std::u8string(bytes.begin(), bytes.end());
}

std::u8string QuoteText(std::u8string_view text, std::size_t nMaxLength) {
    std::u8string quoted;
    const bool bCut = text.size() > nMaxLength;
    const std::size_t nShown = bCut ? nMaxLength : text.size();
    quoted.reserve(nShown + 3);
    for (std::size_t i = 0; i < nShown; ++i) {
        const char8_t c = text[i];
        quoted += c >= u8' ' && c <= u8'~' ? c : u8'?';
    }
    if (bCut) {
        quoted += u8"...";
    }
    return quoted;
}

}  // namespace lab
