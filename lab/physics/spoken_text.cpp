#include "lab/physics/spoken_text.h"

#include <cmath>
#include <string_view>

#include "lab/physics/readout_text.h"
#include "lab/physics/standing_wave_readouts.h"

namespace lab {

std::u8string SpokenReflection(const Reflection& reflection) {
    if (reflection.dMagnitude == 0.0) {
        return ReadoutNumber(0.0);
    }
    return ReadoutNumber(reflection.dMagnitude) + u8" at " +
           ReadoutNumber(reflection.dAngleDegrees) + u8" degrees";
}

std::u8string SpokenImpedance(const Impedance& impedance) {
    if (impedance.bOpen) {
        return u8"infinite";
    }
    std::u8string sText = ImpedanceText(impedance);
    sText.replace(sText.size() - kOhmSign.size(), kOhmSign.size(), u8"ohms");
    return sText;
}

std::u8string SpokenVswr(double dVswr) {
    return std::isinf(dVswr) ? u8"infinite" : ReadoutNumber(dVswr);
}

std::u8string JoinWithAnd(const std::vector<std::u8string>& items) {
    std::u8string sText;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            sText += i + 1 == items.size() ? u8" and " : u8", ";
        }
        sText += items[i];
    }
    return sText;
}

}  // namespace lab
