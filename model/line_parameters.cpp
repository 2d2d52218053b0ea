#include "model/line_parameters.h"

#include <algorithm>

namespace {

std::string_view UsedPart(std::string_view text) {
    return text.substr(0, static_cast<std::size_t>(LOAD_TEXT_MAX));
}

// Plain comparisons instead of <cctype>: a byte above 127 is a negative char
// here, which isspace/isdigit must not see, and the answer must not depend on
// a locale.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::int32_t ParseLoadImpedance(std::string_view text) {
    text = UsedPart(text);
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool bNegative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        bNegative = text[i] == '-';
        ++i;
    }
    // Saturate: wrapping would turn 4294967221 into -75, a plainly wrong load.
    // The magnitude stops at 2^31, which is just enough for the negative limit.
    constexpr std::int64_t kMagnitudeLimit = std::int64_t{1} << 31;
    std::int64_t nMagnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        nMagnitude = std::min(nMagnitude * 10 + (text[i] - '0'), kMagnitudeLimit);
    }
    if (bNegative) {
        return static_cast<std::int32_t>(-nMagnitude);
    }
    return static_cast<std::int32_t>(std::min(nMagnitude, kMagnitudeLimit - 1));
}

LineParameters ComputeLineParameters(std::int32_t nLoadImpedance) {
    const double dLoad = static_cast<double>(nLoadImpedance);
    // ZL = -75 divides by zero on purpose: Gamma becomes -infinity, and the
    // readouts and traces have their own answers for that.
    const double dGamma = (dLoad - Z0) / (dLoad + Z0);
    const Envelope envelope = ComputeEnvelope(dGamma);
    return LineParameters{
        .nLoadImpedance = nLoadImpedance,
        .dGamma = dGamma,
        .dVmin = envelope.dVmin,
        .dVmax = envelope.dVmax,
    };
}

Envelope ComputeEnvelope(double dGamma) {
    const double dMagnitude = dGamma < 0.0 ? -dGamma : dGamma;
    return Envelope{
        .dMagnitude = dMagnitude,
        .dVmin = 1.0 - dMagnitude,
        .dVmax = dMagnitude + 1.0,
    };
}

std::string ZlReadoutText(std::string_view text) {
    if (text.empty()) {
        return "0.00";
    }
    return std::string(UsedPart(text));
}
