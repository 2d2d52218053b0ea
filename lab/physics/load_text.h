// A load impedance written as one word, for the command line:
// "50", "50-25j", "50+25j", "50-j25", "-25j", "j75", "open" or "inf".
#pragma once

#include <optional>
#include <string_view>

#include "lab/physics/impedance.h"

namespace lab {

// R is 0 or more, X any number; either may be left out (R then is 0). Each
// part is a decimal number as a box takes it, also with a comma.
std::optional<Impedance> ReadLoadText(std::u8string_view text);

}  // namespace lab
