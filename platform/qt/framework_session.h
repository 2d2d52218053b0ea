// What every run of the framework sets up on top of the Qt application: the
// dialog font, the dialog keyboard, the accessibility of its own widgets, and
// the message pump's event source and clock. Undone when it goes, but for the
// accessibility, which Qt keeps for the process.
#pragma once

#include "platform/qt/dialog_keyboard.h"
#include "platform/qt/qt_event_source.h"

namespace platform::qt {

class FrameworkSession {
public:
    // Without a clock of its own, timers run on the steady clock.
    explicit FrameworkSession(const Clock* clock = nullptr);
    ~FrameworkSession();
    FrameworkSession(const FrameworkSession&) = delete;
    FrameworkSession& operator=(const FrameworkSession&) = delete;

private:
    QtEventSource events_;
    SteadyClock steady_;
    DialogKeyboard keyboard_;
};

}  // namespace platform::qt
