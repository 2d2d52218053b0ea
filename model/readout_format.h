#pragma once

#include <string>

// The text of a number readout: optional "-", the integer digits (a single 0
// below one), ".", and four decimals, e.g. "-0.2000", "0.0066", "150.0000".
// Infinities read "1.#INF" and "-1.#INF"; a value that is not a number reads
// "1.#NAN".
std::string FormatReadout(double dValue);
