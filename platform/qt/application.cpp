#include "platform/application.h"

#include <QApplication>

#include "platform/CWinApp.h"
#include "platform/qt/framework_session.h"

namespace platform {

int RunApplication(int argc, char** argv) {
    // Everything runs on this one thread. (Fontconfig's set-up on a thread of
    // its own overlapped Qt's connection to the display, but it reads the
    // environment while Qt changes it: QApplication unsets the desktop's
    // start-up id, and this function sets a variable of its own below.)
    // Whole-number scaling only, so that a client pixel stays a sharp square.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Menus stay in the window. Asking the desktop for a global menu bar
    // would start a session bus connection (and, without a bus, a bus
    // daemon) before the window can show.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Under X, each frame's few changed tiles go to the server in the request
    // itself rather than through shared memory: Qt waits for the server to
    // finish with a shared image before it paints the next frame, and that
    // round trip costs the running program more CPU than the copy (measured
    // with bench/run). Only for Qt's own connection, and unless the user
    // chose otherwise.
    const bool chooseTransfer = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (chooseTransfer) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    QApplication application(argc, argv);
    if (chooseTransfer) {
        qunsetenv("QT_XCB_NO_MITSHM");  // not for the programs this one starts
    }
    qt::FrameworkSession session;
    CWinApp* program = AfxGetApp();
    if (program == nullptr) {
        return 1;
    }
    return program->InitInstance() ? program->Run() : program->ExitInstance();
}

}  // namespace platform
