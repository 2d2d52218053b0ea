// The message pump's view of Qt's event queue.
#pragma once

#include <QTimer>

#include "platform/backend/event_source.h"

namespace platform::qt {

class EventSource final : public platform::EventSource {
public:
    EventSource();
    void ProcessPending() override;
    void WaitForEvents(std::optional<std::int64_t> timeoutMs) override;
    void ServeNestedLoops(std::function<NestedRound()> serve) override {
        serve_ = std::move(serve);
    }

private:
    // Called by every Qt event loop of the thread before it sleeps.
    void LoopAboutToWait();

    QTimer wake_;  // ends a wait when the next timer is due
    std::function<NestedRound()> serve_;
    // The Qt loop level at which the pump itself waits, or -1: a loop about
    // to wait at that level is the pump's own, which needs no serving.
    int ownWaitLevel_ = -1;
};

}  // namespace platform::qt
