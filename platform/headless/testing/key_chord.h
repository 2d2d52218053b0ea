// A key chord as tests write it ("Enter", "Shift+Tab", "Alt+F4", "Alt+F",
// "F1", "A", "Space") as the headless backend's key.
#pragma once

#include <string_view>

#include "platform/headless/key_press.h"

namespace platform::headless {

// Throws std::logic_error for a chord it does not know.
KeyPress ParseKeyChord(std::string_view chord);

}  // namespace platform::headless
