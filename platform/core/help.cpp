#include "platform/core/help.h"

#include "platform/backend/backend.h"

namespace platform {
namespace {

HelpLauncher& CurrentLauncher() {
    static HelpLauncher launcher;
    return launcher;
}

}  // namespace

std::filesystem::path HelpFile() {
    const Backend& backend = TheBackend();
    const std::filesystem::path program = backend.ProgramFile();
    if (program.empty()) {
        return {};
    }
    const std::filesystem::path name = program.stem();
    const std::filesystem::path page = std::filesystem::path(name).concat(".html");
    const std::filesystem::path directory = program.parent_path();
    for (const std::filesystem::path& file :
         {directory.parent_path() / "share" / name / page, directory / page}) {
        if (backend.IsInstalledFile(file)) {
            return file;
        }
    }
    return {};
}

bool LaunchHelp(const std::filesystem::path& file, DWORD topic, std::function<void()> failedLater) {
    if (CurrentLauncher()) {
        return CurrentLauncher()(file, topic);
    }
    return TheBackend().OpenHelp(file, std::move(failedLater));
}

void SetHelpLauncher(HelpLauncher launcher) {
    CurrentLauncher() = std::move(launcher);
}

}  // namespace platform
