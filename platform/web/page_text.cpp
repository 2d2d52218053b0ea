#include "platform/web/page_text.h"

#include "platform/text_1252.h"

namespace platform::web {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The range that the byte after `lead` must lie in for a well-formed
// sequence: what keeps out overlong forms, the surrogates and code points
// above U+10FFFF. {1, 0} for a byte that cannot lead.
struct SecondByte {
    unsigned char low;
    unsigned char high;
};

SecondByte SecondByteAfter(unsigned char lead) {
    switch (lead) {
        case 0xE0:
            return {0xA0, 0xBF};
        case 0xED:
            return {0x80, 0x9F};
        case 0xF0:
            return {0x90, 0xBF};
        case 0xF4:
            return {0x80, 0x8F};
        default:
            break;
    }
    const bool lead2 = lead >= 0xC2 && lead <= 0xDF;
    const bool lead3 = lead >= 0xE1 && lead <= 0xEF;
    const bool lead4 = lead >= 0xF1 && lead <= 0xF3;
    return lead2 || lead3 || lead4 ? SecondByte{0x80, 0xBF} : SecondByte{1, 0};
}

// The page's own texts come from the browser as well-formed UTF-8. Anything
// else still stands for something, so that nothing is lost unseen: the
// longest start of a sequence that could have been well-formed (or a byte
// that cannot start one) is one U+FFFD, as browsers decode it.
char32_t NextCodePoint(std::string_view s, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(s[at++]);
    if (lead < 0x80) {
        return lead;
    }
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t c = lead & (0x3F >> extra);
    SecondByte range = SecondByteAfter(lead);
    for (int i = 0; i < extra; ++i) {
        const auto next = at < s.size() ? static_cast<unsigned char>(s[at]) : 0;
        if (next < range.low || next > range.high) {
            return U'\uFFFD';
        }
        c = (c << 6) | (next & 0x3F);
        ++at;
        range = {0x80, 0xBF};
    }
    return c;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char b : ansi) {
        AppendUtf8(out, DecodeWindows1252(static_cast<unsigned char>(b)));
    }
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        out += static_cast<char>(EncodeWindows1252(NextCodePoint(utf8, at)));
    }
    return out;
}

}  // namespace platform::web
