#include "lab/physics/load_text.h"

#include <string>

#include "lab/physics/input_boxes.h"
#include "lab/physics/plain_text.h"

namespace lab {
namespace {

bool IsSign(char8_t c) {
    return c == u8'+' || c == u8'-';
}

// The sign that starts the imaginary part of "R+Xj": the last sign that is
// not an exponent's (as in 1e-3j); npos for none.
std::size_t ImaginarySign(std::u8string_view text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (IsSign(text[i]) && !(i > 0 && (text[i - 1] == u8'e' || text[i - 1] == u8'E'))) {
            return i;
        }
    }
    return std::u8string_view::npos;
}

// The imaginary part's sign and number, blanks between them aside: "- 25".
std::u8string Signed(char8_t sign, std::u8string_view number) {
    std::u8string text(1, sign);
    text += TrimBlanks(number);
    return text;
}

std::optional<Impedance> Combine(std::u8string_view real, std::u8string_view imaginary) {
    double dResistance = 0.0;
    if (!TrimBlanks(real).empty()) {
        const std::optional<double> resistance = ReadSourceResistance(real);  // >= 0
        if (!resistance) {
            return std::nullopt;
        }
        dResistance = *resistance;
    }
    const std::optional<double> reactance = ReadLoadReactance(imaginary);
    if (!reactance) {
        return std::nullopt;
    }
    return Impedance{.dResistance = dResistance, .dReactance = *reactance, .bOpen = false};
}

}  // namespace

std::optional<Impedance> ReadLoadText(std::u8string_view text) {
    text = TrimBlanks(text);
    if (IsWord(text, "open") || IsWord(text, "inf")) {
        return Impedance{.bOpen = true};
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const std::size_t nJ = text.find_first_of(u8"jJ");
    if (nJ == std::u8string_view::npos) {
        return Combine(text, u8"0");
    }
    if (text.find_first_of(u8"jJ", nJ + 1) != std::u8string_view::npos) {
        return std::nullopt;
    }
    if (nJ + 1 == text.size()) {
        // R+Xj: the imaginary part from its sign (or the start) to the j.
        const std::u8string_view beforeJ = text.substr(0, nJ);
        const std::size_t nSign = ImaginarySign(beforeJ);
        if (nSign == std::u8string_view::npos) {
            return Combine(u8"", beforeJ);
        }
        return Combine(beforeJ.substr(0, nSign), Signed(beforeJ[nSign], beforeJ.substr(nSign + 1)));
    }
    // R+jX: the j comes right after the sign (blanks aside), or first of all.
    const std::u8string_view beforeJ = TrimBlanks(text.substr(0, nJ));
    const std::u8string_view afterJ = text.substr(nJ + 1);
    if (!afterJ.empty() && (IsSign(afterJ.front()) || IsBlank(afterJ.front()))) {
        return std::nullopt;  // "j-25" or "j 25": the sign goes before the j
    }
    if (beforeJ.empty()) {
        return Combine(u8"", afterJ);
    }
    if (!IsSign(beforeJ.back())) {
        return std::nullopt;
    }
    return Combine(beforeJ.substr(0, beforeJ.size() - 1), Signed(beforeJ.back(), afterJ));
}

}  // namespace lab
