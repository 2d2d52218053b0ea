// The text a box shows for a value, when the program fills it (at the start,
// from a preset): the shortest decimal that reads back as the same value
// ("100", "-25", "0.001", "1e-7"), or "open".
#pragma once

#include <string>

namespace lab {

std::u8string NumberBoxText(double dValue);
std::u8string ResistanceBoxText(double dOhms, bool bOpen);

}  // namespace lab
