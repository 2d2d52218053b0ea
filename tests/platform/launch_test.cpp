// What the Qt backend does to its own process and hands to the programs it
// starts: the display socket's send buffer, the environment it sets for Qt,
// and the help viewer's start and end. The program runs without a
// QApplication, as the program is before Qt starts: one thread, whose
// environment may change; the help viewer's tests make a QCoreApplication
// once that is done.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "platform/qt/display_connection.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/launch_environment.h"

namespace platform::qt {
namespace {

int SendBuffer(int socket) {
    int size = 0;
    socklen_t length = sizeof size;
    EXPECT_EQ(getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &size, &length), 0);
    return size;
}

// A connection to a local X server is a Unix-domain socket; one to a remote
// display (ssh forwarding, DISPLAY=host:0) is TCP, where a fixed buffer would
// switch off the kernel's own tuning.
TEST(DisplaySocket, RaisesTheSendBufferOfAUnixDomainSocketOnly) {
    int local[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, local), 0);
    const int localBefore = SendBuffer(local[0]);
    EXPECT_TRUE(RaiseSendBufferIfLocal(local[0]));
    EXPECT_GT(SendBuffer(local[0]), localBefore);
    close(local[0]);
    close(local[1]);

    for (const int family : {AF_INET, AF_INET6}) {
        SCOPED_TRACE(family == AF_INET ? "TCP over IPv4" : "TCP over IPv6");
        const int tcp = socket(family, SOCK_STREAM, 0);
        if (tcp < 0) {
            continue;  // no such protocol here
        }
        const int tcpBefore = SendBuffer(tcp);
        EXPECT_FALSE(RaiseSendBufferIfLocal(tcp));
        EXPECT_EQ(SendBuffer(tcp), tcpBefore);
        close(tcp);
    }
}

TEST(DisplaySocket, NoSocketNoChange) {
    int local[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, local), 0);
    close(local[0]);
    close(local[1]);
    EXPECT_FALSE(RaiseSendBufferIfLocal(local[0]));  // closed
    EXPECT_FALSE(RaiseSendBufferIfLocal(-1));
    EXPECT_FALSE(RaiseLocalXSendBuffer());  // no application, no X connection
}

TEST(LaunchEnvironment, SetsWhatTheUserLeftUnsetAndKeepsItFromPrograms) {
    unsetenv("TARVELO_TEST_OURS");
    setenv("TARVELO_TEST_USERS", "theirs", 1);
    EXPECT_TRUE(LaunchEnvironment::SetForThisProcess("TARVELO_TEST_OURS", "1"));
    EXPECT_FALSE(LaunchEnvironment::SetForThisProcess("TARVELO_TEST_USERS", "ours"));
    EXPECT_STREQ(std::getenv("TARVELO_TEST_OURS"), "1");
    EXPECT_STREQ(std::getenv("TARVELO_TEST_USERS"), "theirs");

    const QProcessEnvironment programs = LaunchEnvironment::ForPrograms();
    EXPECT_FALSE(programs.contains("TARVELO_TEST_OURS"));
    EXPECT_EQ(programs.value("TARVELO_TEST_USERS"), "theirs");
    EXPECT_EQ(programs.value("PATH"), QString::fromLocal8Bit(std::getenv("PATH")));
}

TEST(LaunchEnvironment, ChangesNothingWhileAnotherThreadRuns) {
    unsetenv("TARVELO_TEST_OURS");
    ASSERT_TRUE(LaunchEnvironment::SingleThreaded());
    std::promise<void> done;
    std::thread other([finished = done.get_future()] { finished.wait(); });
    EXPECT_FALSE(LaunchEnvironment::SingleThreaded());
    EXPECT_FALSE(LaunchEnvironment::SetForThisProcess("TARVELO_TEST_OURS", "1"));
    EXPECT_EQ(std::getenv("TARVELO_TEST_OURS"), nullptr);
    done.set_value();
    other.join();
    // An ended thread leaves the task list a moment after join returns: the
    // tests after this one in the same process need the one thread back.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!LaunchEnvironment::SingleThreaded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(LaunchEnvironment::SingleThreaded());
}

// The help viewer is whatever xdg-open is first on PATH: here a script that
// writes down its arguments and environment, then ends as it is told. Its
// end reaches the viewer through the event loop, which a QCoreApplication
// runs here, made after anything that needs one thread.
class HelpViewerTest : public ::testing::Test {
protected:
    HelpViewerTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvelo-help.XXXXXX");
        directory_ = mkdtemp(pattern.data());
        page_ = directory_ / "guide.html";
        std::ofstream(page_) << "<p>help</p>";
        setenv("PATH", (directory_ / "bin").c_str(), 1);
    }
    ~HelpViewerTest() override {
        setenv("PATH", path_.c_str(), 1);
        std::filesystem::remove_all(directory_);
    }

    // `ending`: the shell commands the launcher ends with.
    void InstallViewer(const std::string& ending = "exit 0") {
        std::filesystem::create_directory(directory_ / "bin");
        const auto viewer = directory_ / "bin" / "xdg-open";
        std::ofstream(viewer) << "#!/bin/sh\n{ printf '%s\\n' \"$@\"; echo --; /usr/bin/env; } >"
                              << Seen() << ".part && /bin/mv " << Seen() << ".part " << Seen()
                              << "\n"
                              << ending << "\n";
        std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
    }

    // What the viewer wrote down, once it has; empty after 10 s without.
    std::string WaitForViewer() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(Seen())) {
            if (std::chrono::steady_clock::now() > deadline) {
                return "";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::stringstream text;
        text << std::ifstream(Seen()).rdbuf();
        return text.str();
    }

    // Runs the event loop until `done` holds, for 10 s at most.
    static bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return done();
    }

    std::filesystem::path Seen() const { return directory_ / "seen"; }

    std::filesystem::path directory_;
    std::filesystem::path page_;
    const std::string path_ = std::getenv("PATH");
    int argc_ = 1;
    char name_[16] = "launch_tests";
    char* argv_[2] = {name_, nullptr};
};

TEST_F(HelpViewerTest, StartsWithTheUsersEnvironment) {
    InstallViewer();
    unsetenv("QT_XCB_NO_MITSHM");
    setenv("TARVELO_TEST_USERS", "theirs", 1);
    ASSERT_TRUE(LaunchEnvironment::SetForThisProcess("QT_XCB_NO_MITSHM", "1"));
    QCoreApplication application(argc_, argv_);

    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(page_, {}));
    const std::string seen = WaitForViewer();
    ASSERT_FALSE(seen.empty()) << "the viewer did not start";
    EXPECT_EQ(seen.substr(0, seen.find("\n--\n")), "file://" + page_.string());
    EXPECT_NE(seen.find("\nTARVELO_TEST_USERS=theirs\n"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("QT_XCB_NO_MITSHM"), std::string::npos) << seen;
    EXPECT_STREQ(std::getenv("QT_XCB_NO_MITSHM"), "1");  // still this program's
}

TEST_F(HelpViewerTest, ReportsAViewerThatCannotStart) {
    QCoreApplication application(argc_, argv_);
    HelpViewer viewer;
    EXPECT_FALSE(viewer.Open(page_, {}));  // neither xdg-open nor a browser on PATH
}

// xdg-open's own status says that no viewer of the desktop took the page
// (3: no method to open it; 4: the action failed); it comes later, and is
// told then.
TEST_F(HelpViewerTest, ReportsALauncherThatEndsInFailure) {
    for (const char* ending : {"exit 3", "exit 4", "kill -9 $$"}) {
        SCOPED_TRACE(ending);
        std::filesystem::remove(Seen());
        InstallViewer(ending);
        QCoreApplication application(argc_, argv_);
        HelpViewer viewer;
        int failures = 0;
        ASSERT_TRUE(viewer.Open(page_, [&] { ++failures; }));
        EXPECT_TRUE(RunUntil([&] { return failures > 0; }));
        EXPECT_FALSE(viewer.Watching());
        EXPECT_EQ(failures, 1);
    }
}

// Open does not wait for the launcher, which may run the viewer in its own
// place for as long as the user reads; ending well, it is no failure.
TEST_F(HelpViewerTest, ALauncherStillRunningOrEndingWellIsNoFailure) {
    const auto release = directory_ / "release";
    ASSERT_EQ(mkfifo(release.c_str(), 0600), 0);
    InstallViewer("read line <" + release.string() + "; exit 0");
    QCoreApplication application(argc_, argv_);
    HelpViewer viewer;
    int failures = 0;
    ASSERT_TRUE(viewer.Open(page_, [&] { ++failures; }));
    ASSERT_FALSE(WaitForViewer().empty());
    EXPECT_TRUE(viewer.Watching());  // Open returned while the launcher runs
    std::ofstream(release) << "go\n";
    EXPECT_TRUE(RunUntil([&] { return !viewer.Watching(); }));
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace platform::qt
