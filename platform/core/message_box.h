// A small modal box with a line of text and an OK button, for the framework's
// own messages.
#pragma once

#include <string_view>

#include "platform/framework/win_types.h"

namespace platform {

// Runs the box modally, owned by `owner` (may be null); returns IDOK. The
// texts are UTF-8.
int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption);

}  // namespace platform
