#include "platform/application.h"

#include <QApplication>

#include "platform/CWinApp.h"
#include "platform/qt/framework_session.h"

namespace platform {

int RunApplication(int argc, char** argv) {
    // Whole-number scaling only, so that a client pixel stays a sharp square.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    qt::FrameworkSession session;
    CWinApp* program = AfxGetApp();
    if (program == nullptr) {
        return 1;
    }
    return program->InitInstance() ? program->Run() : program->ExitInstance();
}

}  // namespace platform
