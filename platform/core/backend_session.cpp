#include "platform/core/backend_session.h"

#include "platform/core/message_pump.h"

namespace platform {

BackendSession::BackendSession(int& argc, char** argv, const SessionOptions& options,
                               const Clock* clock) {
    Backend& backend = TheBackend();
    backend.Start(argc, argv, options);
    MessagePump& pump = MessagePump::Instance();
    pump.SetEventSource(&backend.Events());
    pump.SetClock(clock);
}

BackendSession::~BackendSession() {
    MessagePump& pump = MessagePump::Instance();
    pump.SetEventSource(nullptr);
    pump.SetClock(nullptr);
    TheBackend().Stop();
}

}  // namespace platform
