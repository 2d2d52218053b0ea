// What the Qt backend does to its own process and hands to the programs it
// starts: the display socket's send buffer, the environment it sets for Qt,
// and the help viewer's start. The program runs without a QApplication, as
// the program is before Qt starts: one thread, whose environment may change.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "platform/backend/desktop_services.h"
#include "platform/qt/display_connection.h"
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
// writes down its arguments and environment.
class HelpViewer : public ::testing::Test {
protected:
    HelpViewer() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvelo-help.XXXXXX");
        directory_ = mkdtemp(pattern.data());
        page_ = directory_ / "guide.html";
        std::ofstream(page_) << "<p>help</p>";
        setenv("PATH", (directory_ / "bin").c_str(), 1);
    }
    ~HelpViewer() override {
        setenv("PATH", path_.c_str(), 1);
        std::filesystem::remove_all(directory_);
    }

    void InstallViewer() {
        std::filesystem::create_directory(directory_ / "bin");
        const auto viewer = directory_ / "bin" / "xdg-open";
        std::ofstream(viewer) << "#!/bin/sh\n{ printf '%s\\n' \"$@\"; echo --; /usr/bin/env; } >"
                              << Seen() << ".part && /bin/mv " << Seen() << ".part " << Seen()
                              << "\n";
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

    std::filesystem::path Seen() const { return directory_ / "seen"; }

    std::filesystem::path directory_;
    std::filesystem::path page_;
    const std::string path_ = std::getenv("PATH");
};

TEST_F(HelpViewer, StartsWithTheUsersEnvironment) {
    InstallViewer();
    unsetenv("QT_XCB_NO_MITSHM");
    setenv("TARVELO_TEST_USERS", "theirs", 1);
    ASSERT_TRUE(LaunchEnvironment::SetForThisProcess("QT_XCB_NO_MITSHM", "1"));

    ASSERT_TRUE(platform::LaunchHelp(page_, 0));
    const std::string seen = WaitForViewer();
    ASSERT_FALSE(seen.empty()) << "the viewer did not start";
    EXPECT_EQ(seen.substr(0, seen.find("\n--\n")), "file://" + page_.string());
    EXPECT_NE(seen.find("\nTARVELO_TEST_USERS=theirs\n"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("QT_XCB_NO_MITSHM"), std::string::npos) << seen;
    EXPECT_STREQ(std::getenv("QT_XCB_NO_MITSHM"), "1");  // still this program's
}

TEST_F(HelpViewer, ReportsAViewerThatCannotStart) {
    EXPECT_FALSE(platform::LaunchHelp(page_, 0));  // neither xdg-open nor a browser on PATH
}

}  // namespace
}  // namespace platform::qt
