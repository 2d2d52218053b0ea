// The framework without a screen: an offscreen application with the classic
// look, the dialog keyboard and the message pump, whose timers run on the
// manual clock (Clock()). Programs that render their own frames hold one for
// their whole run; so do test and benchmark programs.
#pragma once

#include <memory>

namespace platform::headless {

// A fatal error of the framework (no offscreen platform can be started, or
// a later one) calls `handler` with the framework's message in place of
// ending the process by abort, for a program that must clean up and end in
// its own way; the handler does not return. Set it before the Session to
// cover the start too.
using FatalErrorHandler = void (*)(const char* message);
void OnFatalError(FatalErrorHandler handler);

class Session {
public:
    // `argc` must outlive the session. Ends the process, as any Qt
    // application does, when no offscreen platform can be started (see
    // OnFatalError).
    Session(int& argc, char** argv);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::headless
