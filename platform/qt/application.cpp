#include "platform/application.h"

#include <QApplication>

#include "platform/CWinApp.h"
#include "platform/qt/framework_session.h"

namespace platform {

int RunApplication(int argc, char** argv) {
    // Everything runs on this one thread, and the environment is changed
    // only here, before Qt reads it and before any thread could.
    // A scale the user sets with QT_SCALE_FACTOR is the scale, rather than a
    // factor on top of the desktop's (Xft.dpi). A Wayland compositor's output
    // scale is not Qt's to leave out, and stays under it.
    const bool userScaleOnly = !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") &&
                               !qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING");
    if (userScaleOnly) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    // Whole-number scaling only, so that a client pixel stays a sharp square:
    // the desktop's 150 % makes 2, its 125 % makes 1.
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
    if (userScaleOnly) {
        qunsetenv("QT_ENABLE_HIGHDPI_SCALING");  // not for the programs this one starts
    }
    qt::FrameworkSession session;
    CWinApp* program = AfxGetApp();
    if (program == nullptr) {
        return 1;
    }
    return program->InitInstance() ? program->Run() : program->ExitInstance();
}

}  // namespace platform
