#include "platform/core/offscreen_session.h"

#include "platform/backend/backend.h"
#include "platform/core/backend_session.h"
#include "platform/core/manual_clock.h"

namespace platform {
OffscreenSession::OffscreenSession(int& argc, char** argv)
    : session_(std::make_unique<BackendSession>(argc, argv, SessionOptions{.offscreen = true},
                                                &OffscreenClock())) {
    TheBackend().ApplyClassicLook();
}

OffscreenSession::~OffscreenSession() = default;

}  // namespace platform
