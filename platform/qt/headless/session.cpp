#include "platform/headless/session.h"

#include <QApplication>

#include "platform/backend/desktop_services.h"
#include "platform/headless/manual_clock.h"
#include "platform/qt/framework_session.h"

namespace platform::headless {

namespace {

FatalErrorHandler g_onFatal = nullptr;
QtMessageHandler g_qtHandler = nullptr;

// Every message as Qt would handle it, but a fatal one goes to the handler
// first.
void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && g_onFatal != nullptr) {
        g_onFatal(message.toLocal8Bit().constData());
    }
    g_qtHandler(type, context, message);
}

// Headless unless the caller chose a platform of its own.
int& PrepareEnvironment(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);  // as the program
    return argc;
}

}  // namespace

void OnFatalError(FatalErrorHandler handler) {
    g_onFatal = handler;
    if (g_qtHandler == nullptr) {
        g_qtHandler = qInstallMessageHandler(HandleMessage);
    }
}

struct Session::State {
    State(int& argc, char** argv) : application(PrepareEnvironment(argc), argv), session(&Clock()) {
        ApplyClassicLook();
    }
    QApplication application;
    qt::FrameworkSession session;
};

Session::Session(int& argc, char** argv) : state_(std::make_unique<State>(argc, argv)) {}

Session::~Session() = default;

}  // namespace platform::headless
