// The main dialog's client surface, and what the screen shows of it, compared
// with an expected picture of the line model's rows.
#pragma once

#include <string>

#include "support/expected_picture.h"

// Compares the main dialog's client surface with `expected`, pixel for pixel;
// an empty string when they agree, else how many pixels differ and where.
std::string CompareWithMainDialog(const ExpectedPicture& expected);
// The same with what the screen shows of the strips, where no control lies
// over the main dialog's client area.
std::string CompareScreenWithMainDialog(const ExpectedPicture& expected);
