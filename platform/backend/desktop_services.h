// What the framework asks of the desktop beyond windows: the classic look,
// the help viewer and message boxes. The Qt layer implements these.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/framework/win_types.h"

namespace platform {

// The classic three-dimensional look: grey faces, white edit fields, black text.
void ApplyClassicLook();

// Hands a help file to the desktop's viewer at a topic; false when it could
// not be opened. Tests put a recorder in place of the real viewer.
using HelpLauncher = std::function<bool(const std::filesystem::path& file, DWORD topic)>;
void SetHelpLauncher(HelpLauncher launcher);
bool LaunchHelp(const std::filesystem::path& file, DWORD topic);

// The program's own file as the system knows it; empty if it cannot tell.
// The help and other installed files are found beside it.
std::filesystem::path ProgramFile();

// The width in pixels of one line of text in the dialog font.
int MeasureTextWidth(std::string_view text);

}  // namespace platform
