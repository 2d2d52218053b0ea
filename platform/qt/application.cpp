#include "platform/application.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "platform/CWinApp.h"
#include "platform/qt/framework_session.h"
#include "platform/qt/launch_environment.h"

namespace platform {

int RunApplication(int argc, char** argv) {
    // The environment is changed only here, before Qt reads it and while
    // this is the only thread; the programs this one starts get it without
    // these settings (LaunchEnvironment::ForPrograms).
    // A scale the user sets with QT_SCALE_FACTOR is the scale, rather than a
    // factor on top of the desktop's (Xft.dpi). A Wayland compositor's output
    // scale is not Qt's to leave out, and stays under it.
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        qt::LaunchEnvironment::SetForThisProcess("QT_ENABLE_HIGHDPI_SCALING", "0");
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
    qt::LaunchEnvironment::SetForThisProcess("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    qt::FrameworkSession session;
    CWinApp* program = AfxGetApp();
    if (program == nullptr) {
        return 1;
    }
    const int status = program->InitInstance() ? program->Run() : program->ExitInstance();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Qt's Wayland teardown can wait for ever: an event thread told to
        // stop just after the main thread prepared a read for it leaves that
        // read open, and the display's destructor then waits on its second
        // event thread, blocked behind it (seen on a busy machine, the
        // window gone and the process left). The windows are closed and
        // nothing is left to save: the process ends here, and the compositor
        // lets go of the rest as the connection closes.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace platform
