// The framework without a screen: the backend this program links started
// offscreen, with the classic look and the message pump, whose timers run on
// the manual clock (OffscreenClock). Programs that render their own frames
// hold one for their whole run; so do test and benchmark programs.
#pragma once

#include <memory>

namespace platform {

class BackendSession;

class OffscreenSession {
public:
    // `argc` must outlive the session. Ends the process, as the window system
    // does, when it cannot start (see platform/core/fatal_error.h).
    OffscreenSession(int& argc, char** argv);
    ~OffscreenSession();
    OffscreenSession(const OffscreenSession&) = delete;
    OffscreenSession& operator=(const OffscreenSession&) = delete;

private:
    std::unique_ptr<BackendSession> session_;
};

}  // namespace platform
