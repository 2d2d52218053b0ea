#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/desktop_services.h"

namespace platform {
namespace {

HelpLauncher& CurrentLauncher() {
    static HelpLauncher launcher;
    return launcher;
}

// The desktop's own viewer for the file's type. The viewer has no way to take
// a topic, so the file opens at its beginning.
bool OpenWithDesktop(const std::filesystem::path& file, DWORD) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace

void SetHelpLauncher(HelpLauncher launcher) {
    CurrentLauncher() = std::move(launcher);
}

bool LaunchHelp(const std::filesystem::path& file, DWORD topic) {
    return CurrentLauncher() ? CurrentLauncher()(file, topic) : OpenWithDesktop(file, topic);
}

}  // namespace platform
