// The program's help page: where it lies, and handing it to the desktop.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/framework/win_types.h"

namespace platform {

// The help is an HTML page named after the program. An installed program
// <prefix>/bin/<name> keeps it with its data, in <prefix>/share/<name>/; in a
// build tree it lies beside the program. Both places come from the program's
// own file only, never from the environment or the working directory, so
// that nothing outside the installation chooses what F1 opens. Empty when
// neither holds the page.
std::filesystem::path HelpFile();

// Hands `file` to the desktop's viewer at `topic` (no viewer takes a topic:
// the page opens at its top). False when it could not; when the backend
// learns only later that it failed, it calls `failedLater`.
bool LaunchHelp(const std::filesystem::path& file, DWORD topic, std::function<void()> failedLater);

// Tests put a recorder in place of the desktop's viewer; null restores it.
using HelpLauncher = std::function<bool(const std::filesystem::path& file, DWORD topic)>;
void SetHelpLauncher(HelpLauncher launcher);

}  // namespace platform
