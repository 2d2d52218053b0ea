// Which label names which control, read from a dialog template's layout, for
// assistive technology: a screen reader says "Load Impedance, text" for the
// box under that label, and "Reflection Coefficient, 0.1429" for a readout.
#pragma once

#include <span>
#include <vector>

#include "platform/framework/resource_types.h"

namespace platform {

// For each control of the template, the index of the label that names it, or
// -1. Labels are plain static texts; what they name are the controls without
// a text of their own to say what they are: edit boxes, sliders, drop-down
// lists, and readouts (sunken static texts). A label names such a control when it stands right
// above it, overlapping it sideways, or right left of it on the same line, within kLabelGap dialog
// units; of several, the nearest, then the first in the template.
std::vector<int> FindControlLabels(std::span<const ControlTemplate> controls);

inline constexpr int kLabelGap = 10;

}  // namespace platform
