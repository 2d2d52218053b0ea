#include <QProcess>
#include <QString>
#include <QUrl>

#include "platform/backend/desktop_services.h"
#include "platform/qt/launch_environment.h"

namespace platform {
namespace {

HelpLauncher& CurrentLauncher() {
    static HelpLauncher launcher;
    return launcher;
}

// The desktop's own viewer for the file's type, through xdg-open as Qt's
// desktop services would start it (or, without xdg-open, the first of the
// web browsers they would try), but with the environment the user gave this
// program: the viewer may be a Qt program too. The viewer has no way to take
// a topic, so the file opens at its beginning.
bool OpenWithDesktop(const std::filesystem::path& file, DWORD) {
    const QString url =
        QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(QUrl::FullyEncoded);
    for (const char* program : {"xdg-open", "google-chrome", "firefox", "mozilla", "opera"}) {
        QProcess viewer;
        viewer.setProgram(QString::fromLatin1(program));
        viewer.setArguments({url});
        viewer.setProcessEnvironment(qt::LaunchEnvironment::ForPrograms());
        if (viewer.startDetached()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SetHelpLauncher(HelpLauncher launcher) {
    CurrentLauncher() = std::move(launcher);
}

bool LaunchHelp(const std::filesystem::path& file, DWORD topic) {
    return CurrentLauncher() ? CurrentLauncher()(file, topic) : OpenWithDesktop(file, topic);
}

}  // namespace platform
