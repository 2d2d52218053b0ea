// The framework without a screen, for test and benchmark programs: an
// offscreen Qt application with the classic look, the dialog keyboard and
// the message pump, whose timers run on the manual clock.
#pragma once

#include <memory>

namespace platform::testing {

class HeadlessSession {
public:
    // `argc` must outlive the session.
    HeadlessSession(int& argc, char** argv);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::testing
