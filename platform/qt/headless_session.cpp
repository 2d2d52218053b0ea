#include "platform/testing/headless_session.h"

#include <QApplication>

#include "platform/desktop_services.h"
#include "platform/qt/framework_session.h"
#include "platform/testing/manual_clock.h"

namespace platform::testing {

namespace {

// Headless unless the caller chose a platform of its own.
int& PrepareEnvironment(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);  // as the program
    return argc;
}

}  // namespace

struct HeadlessSession::State {
    State(int& argc, char** argv) : application(PrepareEnvironment(argc), argv), session(&Clock()) {
        ApplyClassicLook();
    }
    QApplication application;
    qt::FrameworkSession session;
};

HeadlessSession::HeadlessSession(int& argc, char** argv)
    : state_(std::make_unique<State>(argc, argv)) {}

HeadlessSession::~HeadlessSession() = default;

}  // namespace platform::testing
