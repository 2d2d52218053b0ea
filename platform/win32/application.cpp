#include "platform/backend/application.h"

#include "platform/core/message_pump.h"
#include "platform/framework/CWinApp.h"
#include "platform/win32/native_event_source.h"
#include "platform/win32/native_shell.h"

namespace platform {

int RunApplication(int, char**) {
    win32::PrepareProcess();
    win32::NativeEventSource events;
    win32::SteadyClock clock;
    MessagePump& pump = MessagePump::Instance();
    pump.SetEventSource(&events);
    pump.SetClock(&clock);
    int status = 1;
    if (CWinApp* program = AfxGetApp()) {
        status = program->InitInstance() ? program->Run() : program->ExitInstance();
    }
    pump.SetEventSource(nullptr);
    pump.SetClock(nullptr);
    return status;
}

}  // namespace platform
