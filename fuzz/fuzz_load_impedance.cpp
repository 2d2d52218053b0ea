// The load impedance box text, as arbitrary bytes, through everything a press
// of Start does with it: the parsed load, the ZL readout and the readouts of
// the reflection coefficient, Vmin and Vmax.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "model/line_parameters.h"
#include "model/readout_format.h"

namespace {

using fuzz::Require;

// The parse by another road: the C library's strtoll, whose blanks, sign and
// digits are the same in the "C" locale (the fuzzer never sets another), on
// the characters that count, clamped to 32 bits.
std::int32_t ReferenceParse(std::string_view text) {
    // strtoll stops at a NUL, where the digits of the code under test end too.
    const std::string used(text.substr(0, LOAD_TEXT_MAX));
    const long long value = std::strtoll(used.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

void CheckReadout(const std::string& text, double value, const char* name) {
    Require(fuzz::IsFourDecimalText(text) || text == "1.#INF" || text == "-1.#INF", name, text);
    Require(text == fuzz::ReferenceReadout(value), name, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view used = text.substr(0, LOAD_TEXT_MAX);

    const std::int32_t load = ParseLoadImpedance(text);
    Require(load == ParseLoadImpedance(used), "only the first characters count");
    Require(load == ReferenceParse(text), "parse agrees with strtoll",
            std::to_string(load) + " vs " + std::to_string(ReferenceParse(text)));
    Require(ParseLoadImpedance(std::to_string(load)) == load, "a load reads back as itself");

    const std::string zl = ZlReadoutText(text);
    Require(text.empty() ? zl == "0.00" : zl == used, "ZL echoes the counted text", zl);

    const LineParameters line = ComputeLineParameters(load);
    Require(line.nLoadImpedance == load, "the line keeps its load");
    const std::string gamma = FormatReadout(line.dGamma);
    const std::string vmin = FormatReadout(line.dVmin);
    const std::string vmax = FormatReadout(line.dVmax);
    CheckReadout(gamma, line.dGamma, "reflection coefficient readout");
    CheckReadout(vmin, line.dVmin, "Vmin readout");
    CheckReadout(vmax, line.dVmax, "Vmax readout");
    if (load == -static_cast<std::int32_t>(Z0)) {
        Require(gamma == "-1.#INF" && vmin == "-1.#INF" && vmax == "1.#INF", "the pole at -Z0");
    } else if (load >= 0) {
        // A passive load reflects at most all of the wave.
        const double g = std::strtod(gamma.c_str(), nullptr);
        const double lo = std::strtod(vmin.c_str(), nullptr);
        const double hi = std::strtod(vmax.c_str(), nullptr);
        Require(g >= -1.0 && g <= 1.0 && lo >= 0.0 && lo <= 1.0 && hi >= 1.0 && hi <= 2.0,
                "passive load readouts in range", gamma + " " + vmin + " " + vmax);
    }
    return 0;
}
