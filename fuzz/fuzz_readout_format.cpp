// Readouts of arbitrary doubles: every eight bytes of the input are the bit
// pattern of one value, infinities, NaNs and subnormals included.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_checks.h"
#include "model/fixed_digits.h"
#include "model/readout_format.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t at = 0; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data + at, sizeof bits);
        const double value = std::bit_cast<double>(bits);
        const std::string text = FormatReadout(value);

        Require(text == fuzz::ReferenceReadout(value), "readout agrees with the reference", text);
        if (std::isnan(value)) {
            continue;  // the reference settles its one text
        }
        Require(std::isinf(value) || fuzz::IsFourDecimalText(text), "four decimals", text);
        Require((text.front() == '-') == (value < 0.0), "a minus sign for negatives only", text);
        if (std::isfinite(value)) {
            // Within half a unit of the fourth decimal, plus what the first
            // rounding to 17 significant digits and reading back may add.
            const double read = std::strtod(text.c_str(), nullptr);
            Require(std::fabs(read - value) <= 0.50001e-4 + 4e-16 * std::fabs(value),
                    "readout close to the value", text);
            const RoundedDigits rounded = FixedDigits(value);
            Require(
                rounded.sDigits.size() == static_cast<std::size_t>(std::max(rounded.nPoint + 4, 0)),
                "digits for every place down to the fourth decimal", rounded.sDigits);
        }
    }
    return 0;
}
