// The message pump's view of Qt's event queue, and the real clock.
#pragma once

#include <QTimer>

#include "platform/clock.h"
#include "platform/event_source.h"

namespace platform::qt {

class QtEventSource : public EventSource {
public:
    QtEventSource();
    void ProcessPending() override;
    void WaitForEvents(std::optional<std::int64_t> timeoutMs) override;

private:
    QTimer wake_;  // ends a wait when the next timer is due
};

// Milliseconds of a monotonic clock.
class SteadyClock : public Clock {
public:
    std::int64_t NowMs() const override;
};

}  // namespace platform::qt
