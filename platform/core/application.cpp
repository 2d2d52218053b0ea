#include "platform/core/application.h"

#include "platform/backend/backend.h"
#include "platform/core/backend_session.h"
#include "platform/framework/CWinApp.h"

namespace platform {

int RunApplication(int argc, char** argv) {
    BackendSession session(argc, argv, SessionOptions{}, nullptr);
    const int status = RunApplicationObject();
    TheBackend().Exiting(status);
    return status;
}

int RunApplicationObject() {
    CWinApp* program = AfxGetApp();
    if (program == nullptr) {
        return 1;
    }
    return program->InitInstance() ? program->Run() : program->ExitInstance();
}

}  // namespace platform
