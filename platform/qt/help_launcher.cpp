#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/desktop_services.h"
#include "platform/qt/launch_environment.h"

namespace platform {
namespace {

HelpLauncher& CurrentLauncher() {
    static HelpLauncher launcher;
    return launcher;
}

// The desktop's own viewer for the file's type, through xdg-open as Qt's
// desktop services would start it, but with the environment the user gave
// this program: the viewer may be a Qt program too. The viewer has no way to
// take a topic, so the file opens at its beginning.
bool OpenWithDesktop(const std::filesystem::path& file, DWORD) {
    QProcess viewer;
    viewer.setProgram(QStringLiteral("xdg-open"));
    viewer.setArguments(
        {QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(QUrl::FullyEncoded)});
    viewer.setProcessEnvironment(qt::LaunchEnvironment::ForPrograms());
    return viewer.startDetached();
}

}  // namespace

void SetHelpLauncher(HelpLauncher launcher) {
    CurrentLauncher() = std::move(launcher);
}

bool LaunchHelp(const std::filesystem::path& file, DWORD topic) {
    return CurrentLauncher() ? CurrentLauncher()(file, topic) : OpenWithDesktop(file, topic);
}

}  // namespace platform
