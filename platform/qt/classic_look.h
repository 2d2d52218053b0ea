// The dialog font stand-in and the classic look.
#pragma once

#include <QFont>
#include <string_view>

namespace platform::qt {

// Makes the classic dialog faces resolve to fonts that Debian ships.
void InstallFontSubstitutes();

// The font of a dialog template: its face (through the substitutes) at its
// point size on a 96 dpi screen, drawn crisp, without antialiasing.
QFont DialogFont(int pointSize, int weight, bool italic, std::string_view face);

// The font for text that has no template: 8 point "MS Sans Serif".
QFont DefaultDialogFont();

// The classic three-dimensional look: grey faces, white edit fields, black
// text, for the whole application.
void ApplyClassicLook();

// The width in pixels of one line of UTF-8 text in the default dialog font.
int MeasureTextWidth(std::string_view utf8);

}  // namespace platform::qt
