#include "platform/core/text_1252.h"

#include <array>

namespace platform {
namespace {

// 0x80..0x9F are the only bytes that differ from Latin-1. The five undefined
// ones keep their own number so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControlRange = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr bool InHighControlRange(char32_t c) {
    return c >= 0x80 && c <= 0x9F;
}

}  // namespace

char32_t DecodeWindows1252(unsigned char b) {
    if (InHighControlRange(b)) {
        return kHighControlRange[b - 0x80];
    }
    return b;
}

unsigned char EncodeWindows1252(char32_t c) {
    if (c <= 0xFF && !InHighControlRange(c)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace platform
