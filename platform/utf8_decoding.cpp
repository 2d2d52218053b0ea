#include "platform/utf8_decoding.h"

namespace platform {

std::u32string DecodeUtf8(std::u8string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned lead = text[i];
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The length, the lead's bits, and the range of the second byte that
        // keeps the character shortest-form, outside the surrogates and at
        // most U+10FFFF.
        int length = 0;
        char32_t c = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        std::size_t next = i + 1;
        bool whole = true;
        for (int k = 1; k < length; ++k, ++next) {
            const unsigned byte = next < text.size() ? text[next] : 0;
            if (next >= text.size() || byte < low || byte > high) {
                whole = false;
                break;
            }
            c = (c << 6) | (byte & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        out.push_back(whole ? c : U'\uFFFD');
        i = next;
    }
    return out;
}

}  // namespace platform
