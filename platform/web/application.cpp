#include "platform/backend/application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/message_pump.h"
#include "platform/framework/CWinApp.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_event_source.h"

namespace platform {
namespace {

// The framework finds the program's name and its guide from the program's own
// file. In the module's file system the program is /tarvelo/tarvelo, and the
// guide beside it stands for the page's tarvelo.html. Placed before any
// other static object is made, as the application object reads its name when
// it is made.
struct ProgramFiles {
    ProgramFiles() {
        mkdir("/tarvelo", 0755);
        std::ofstream("/tarvelo/tarvelo").put('\0');
        std::ofstream("/tarvelo/tarvelo.html").put('\0');
        unlink("/proc/self/exe");
        symlink("/tarvelo/tarvelo", "/proc/self/exe");
    }
};
[[maybe_unused]] __attribute__((init_priority(101))) const ProgramFiles kProgramFiles;

}  // namespace

int RunApplication(int, char**) {
    web::WebEventSource events;
    web::SteadyClock clock;
    MessagePump& pump = MessagePump::Instance();
    pump.SetEventSource(&events);
    pump.SetClock(&clock);
    CWinApp* program = AfxGetApp();
    int status = 1;
    if (program != nullptr) {
        status = program->InitInstance() ? program->Run() : program->ExitInstance();
    }
    pump.SetEventSource(nullptr);
    pump.SetClock(nullptr);
    web::page::ProgramEnded();
    return status;
}

}  // namespace platform
