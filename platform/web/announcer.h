// Says a short text to a screen reader through the page's live region, as
// the desktop says what a press did.
#pragma once

#include <string_view>

namespace platform::web {

// `text` is Windows-1252, as all the framework's texts.
void Announce(std::string_view text);

}  // namespace platform::web
