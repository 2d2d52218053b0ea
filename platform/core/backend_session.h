// The window system of the backend this program links, running, with the
// message pump listening to its events: from before the first window of a
// program, or of a session without a screen, to after its last.
#pragma once

#include "platform/backend/backend.h"

namespace platform {

class Clock;

class BackendSession {
public:
    // `argc` and `argv` outlive the session. Timers run on `clock`, or on
    // the real clock when it is null.
    BackendSession(int& argc, char** argv, const SessionOptions& options, const Clock* clock);
    ~BackendSession();
    BackendSession(const BackendSession&) = delete;
    BackendSession& operator=(const BackendSession&) = delete;
};

}  // namespace platform
