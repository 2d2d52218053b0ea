// The dialog font stand-in and the classic look.
#pragma once

#include <QFont>

#include "platform/framework/resource_types.h"

namespace platform::qt {

// Makes the classic dialog faces resolve to fonts that Debian ships.
void InstallFontSubstitutes();

// The font of a dialog template: its face (through the substitutes) at its
// point size on a 96 dpi screen, drawn crisp, without antialiasing.
QFont DialogFont(const FontSpec& fontSpec);

// The font for text that has no template: 8 point "MS Sans Serif".
QFont DefaultDialogFont();

}  // namespace platform::qt
