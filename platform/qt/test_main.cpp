// The main() of test programs: a headless Qt application with the framework's
// session on the manual clock.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/desktop_services.h"
#include "platform/qt/framework_session.h"
#include "platform/testing/manual_clock.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    platform::qt::FrameworkSession session(&platform::testing::Clock());
    platform::ApplyClassicLook();
    return RUN_ALL_TESTS();
}
