// A dialog template resolved into what a backend makes its window from.
#pragma once

#include <string>
#include <string_view>

#include "platform/backend/dialog_layout.h"

namespace platform {

// Places in client pixels (dialog units of 6 x 13 base units), texts in
// UTF-8, the menu and the pictures looked up in the resource module, and
// the label of each control that needs one (FindControlLabels).
DialogLayout MakeDialogLayout(const DialogTemplate& dialog);

// A template's text in UTF-8.
std::string TemplateText(std::string_view text, TextEncoding encoding);

}  // namespace platform
