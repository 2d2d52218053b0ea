// The outcome of reading a lesson's boxes together: the setup when every box
// holds a valid value, and otherwise the boxes that do not, in tab order,
// with the message line's text, one sentence for each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lab/physics/input_boxes.h"

namespace lab {

template <typename Setup>
struct BoxesReading {
    std::optional<Setup> setup;
    std::vector<InputBox> badBoxes;
    std::u8string sMessage;  // empty when every box is valid
};

// Adds the box and its sentence to a reading.
template <typename Setup>
void MarkBad(BoxesReading<Setup>& reading, InputBox box) {
    reading.badBoxes.push_back(box);
    if (!reading.sMessage.empty()) {
        reading.sMessage += u8' ';
    }
    reading.sMessage += BoxMessage(box);
}

}  // namespace lab
