// F1 with the help page in place, where the desktop's launcher starts but
// finds no viewer for the page (xdg-open ends with status 3): the program
// learns of it and says so, as when there is no page at all. The launcher on
// PATH is a script of the test's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/backend.h"
#include "platform/core/help.h"
#include "platform/core/message_pump.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::Active;
using platform::testing::Script;

class HelpFailure : public ::testing::Test {
protected:
    HelpFailure() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvelo-help.XXXXXX");
        bin_ = mkdtemp(pattern.data());
        const std::filesystem::path launcher = bin_ / "xdg-open";
        std::ofstream(launcher) << "#!/bin/sh\nexit 3\n";
        std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
        setenv("PATH", bin_.c_str(), 1);
        std::ofstream(Page()) << "<p>help</p>";
        app.m_pMainWnd = &dialog;
    }
    ~HelpFailure() override {
        setenv("PATH", path_.c_str(), 1);
        std::filesystem::remove_all(bin_);
        std::filesystem::remove(Page());
    }
    static std::filesystem::path Page() {
        return platform::TheBackend().ProgramFile().replace_extension(".html");
    }

    const std::string path_ = std::getenv("PATH");
    std::filesystem::path bin_;
    Resources resources;
    TestApp app;
    MainDialog dialog;
};

TEST_F(HelpFailure, ALauncherThatFindsNoViewerIsReportedAsAFailure) {
    bool told = false;
    Script script;
    script.Then([] { Active().Press("F1"); })
        .Then([&] {
            // The launcher's end comes through the event loop; the box it
            // brings runs the next step.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!told && std::chrono::steady_clock::now() < deadline) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            }
            EXPECT_TRUE(told) << "no message that help failed";
            Active().Press("Escape");
        })
        .Then([&] {
            told = true;
            EXPECT_EQ(platform::MessagePump::Instance().ModalDialogs().size(), 2u);
            EXPECT_EQ(Active().Text(-1), "Failed to launch help.");
            Active().Press("Enter");
        });
    script.Run([&] { dialog.DoModal(); });
}

}  // namespace
