// The shortest decimal text that reads back as the same double, for writing
// a value where a person may read it and the program will read it again: a
// box filled from a preset, the page address. Written without any locale.
#pragma once

#include <string>

namespace lab {

// For a finite value: "100", "-25", "0.25", "1e-7", "1.5e+300". Plain
// notation while the point is at most 6 places left of the first digit or
// 21 right of it, as a browser writes numbers; an exponent beyond.
std::string ShortestDecimalText(double dValue);

}  // namespace lab
