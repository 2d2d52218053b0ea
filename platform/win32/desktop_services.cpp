#include "platform/backend/desktop_services.h"

#include "platform/win32/native_shell.h"
#include "platform/win32/text_conversion.h"

namespace platform {
namespace {

HelpLauncher& CurrentLauncher() {
    static HelpLauncher launcher;
    return launcher;
}

}  // namespace

// The system's own controls already have the platform's look.
void ApplyClassicLook() {}

void SetHelpLauncher(HelpLauncher launcher) {
    CurrentLauncher() = std::move(launcher);
}

// The shell's viewer for the file's type (the default browser for the
// guide). It takes no topic: the file opens at its beginning.
bool LaunchHelp(const std::filesystem::path& file, DWORD topic) {
    if (CurrentLauncher()) {
        return CurrentLauncher()(file, topic);
    }
    return win32::OpenWithShell(file.wstring());
}

int MeasureTextWidth(std::string_view text) {
    return win32::MeasureNativeText(win32::ToWide(text));
}

}  // namespace platform
