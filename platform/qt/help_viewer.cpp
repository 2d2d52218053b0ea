#include "platform/qt/help_viewer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <algorithm>

#include "platform/qt/launch_environment.h"

namespace platform::qt {
namespace {

// Starts `program` with the one argument and the environment; the process's
// id, or -1 when it could not be started (not installed).
int Spawn(const char* program, const QByteArray& argument, const QList<QByteArray>& environment) {
    std::vector<char*> envp;
    for (const QByteArray& entry : environment) {
        envp.push_back(const_cast<char*>(entry.constData()));
    }
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument.constData()), nullptr};
    pid_t pid = -1;
    return posix_spawnp(&pid, program, nullptr, nullptr, argv, envp.data()) == 0 ? pid : -1;
}

}  // namespace

HelpViewer::HelpViewer() {
    poll_.setInterval(kPollMs);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
}

// A viewer that still runs stays: it is the user's now.
HelpViewer::~HelpViewer() = default;

bool HelpViewer::Open(const std::filesystem::path& file, std::function<void()> failedLater) {
    const QByteArray url = QUrl::fromLocalFile(QString::fromStdString(file.string()))
                               .toString(QUrl::FullyEncoded)
                               .toUtf8();
    QList<QByteArray> environment;
    for (const QString& entry : LaunchEnvironment::ForPrograms().toStringList()) {
        environment.append(entry.toLocal8Bit());
    }
    Reap();
    for (const char* program : {"xdg-open", "google-chrome", "firefox", "mozilla", "opera"}) {
        if (const int pid = Spawn(program, url, environment); pid > 0) {
            launches_.push_back(Launch{pid, kWatchMs / kPollMs, std::move(failedLater)});
            poll_.start();
            return true;
        }
    }
    return false;
}

void HelpViewer::Reap() {
    std::erase_if(unwatched_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void HelpViewer::Poll() {
    Reap();
    std::vector<std::function<void()>> failures;
    for (auto it = launches_.begin(); it != launches_.end();) {
        int status = 0;
        const pid_t ended = waitpid(it->pid, &status, WNOHANG);
        if (ended == it->pid) {
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                failures.push_back(std::move(it->failed));
            }
            it = launches_.erase(it);
        } else if (ended < 0) {
            it = launches_.erase(it);  // reaped elsewhere: nothing to tell
        } else if (--it->pollsLeft <= 0) {
            unwatched_.push_back(it->pid);
            it = launches_.erase(it);
        } else {
            ++it;
        }
    }
    // No timer runs for a viewer no longer watched; it is reaped on the
    // next launch.
    if (launches_.empty()) {
        poll_.stop();
    }
    // Last: a failure's message box runs a loop of its own.
    for (const std::function<void()>& failed : failures) {
        if (failed) {
            failed();
        }
    }
}

}  // namespace platform::qt
