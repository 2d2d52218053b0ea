#include "platform/core/message_pump.h"

#include <algorithm>

#include "platform/backend/dialog_peer.h"
#include "platform/core/steady_clock.h"
#include "platform/framework/CWnd.h"

namespace platform {

MessagePump& MessagePump::Instance() {
    static MessagePump pump;
    return pump;
}

std::int64_t MessagePump::NowMs() const {
    static const SteadyClock steady;
    return (clock_ != nullptr ? clock_ : &steady)->NowMs();
}

void MessagePump::SetEventSource(EventSource* source) {
    if (events_ != nullptr) {
        events_->ServeNestedLoops(nullptr);
    }
    events_ = source;
    if (events_ != nullptr) {
        events_->ServeNestedLoops([this] {
            if (DeliverNext()) {
                return EventSource::NestedRound{true, std::nullopt};
            }
            return EventSource::NestedRound{false, TimeToNextTimer()};
        });
    }
}

void MessagePump::AddTopLevel(HWND hwnd) {
    topLevels_.push_back(hwnd);
}

void MessagePump::RemoveWindow(HWND hwnd) {
    std::erase(topLevels_, hwnd);
    std::erase_if(queue_, [&](const QueuedMessage& m) { return m.hwnd == hwnd; });
    timers_.KillAll(hwnd);
    PopModal(hwnd);
}

UINT_PTR MessagePump::SetTimer(HWND hwnd, UINT_PTR id, UINT periodMs, TIMERPROC proc) {
    if (hwnd == nullptr) {
        return 0;
    }
    // 0 names no timer: the timer gets an identifier of its own, which its
    // WM_TIMER messages carry and KillTimer takes, as the caller is told.
    if (id == 0) {
        id = timers_.UnusedId(hwnd);
    }
    timers_.Set(hwnd, id, periodMs, proc, NowMs());
    return id;
}

bool MessagePump::KillTimer(HWND hwnd, UINT_PTR id) {
    return timers_.Kill(hwnd, id);
}

std::optional<std::int64_t> MessagePump::NextTimerDueMs() const {
    auto next = timers_.NextDue();
    return next ? std::optional(next->dueMs) : std::nullopt;
}

bool MessagePump::DeliverPosted() {
    if (queue_.empty()) {
        return false;
    }
    const QueuedMessage m = queue_.front();
    queue_.erase(queue_.begin());
    SendMessageTo(m.hwnd, m.message, m.wParam, m.lParam);
    return true;
}

bool MessagePump::DeliverPaint() {
    for (HWND hwnd : topLevels_) {
        if (hwnd->Dialog().Surface().NeedsPaint()) {
            SendMessageTo(hwnd, WM_PAINT, 0, 0);
            return true;
        }
    }
    return false;
}

bool MessagePump::DeliverTimerDueBy(std::int64_t limitMs) {
    const std::optional<TimerTable::Timer> next = timers_.NextDue();
    if (!next || next->dueMs > limitMs) {
        return false;
    }
    const std::int64_t now = NowMs();
    timers_.Fired(next->hwnd, next->id, next->dueMs, now);
    if (next->proc != nullptr) {
        next->proc(next->hwnd, WM_TIMER, next->id, static_cast<DWORD>(now));
    } else {
        SendMessageTo(next->hwnd, WM_TIMER, next->id, 0);
    }
    return true;
}

void MessagePump::PumpUntilIdle() {
    for (;;) {
        if (events_ != nullptr) {
            events_->ProcessPending();
        }
        if (!DeliverPosted() && !DeliverPaint()) {
            return;
        }
    }
}

void MessagePump::DeliverPendingMessages() {
    while (DeliverPosted() || DeliverPaint()) {
    }
}

bool MessagePump::HasMessage() const {
    if (!queue_.empty()) {
        return true;
    }
    for (HWND hwnd : topLevels_) {
        if (hwnd->Dialog().Surface().NeedsPaint()) {
            return true;
        }
    }
    const std::optional<std::int64_t> due = NextTimerDueMs();
    return due && *due <= NowMs();
}

bool MessagePump::DeliverNext() {
    return DeliverPosted() || DeliverPaint() || DeliverTimerDueBy(NowMs()) || (idle_ && idle_());
}

std::optional<std::int64_t> MessagePump::TimeToNextTimer() const {
    const std::optional<std::int64_t> due = NextTimerDueMs();
    if (!due) {
        return std::nullopt;
    }
    return std::max<std::int64_t>(*due - NowMs(), 0);
}

void MessagePump::RunUntil(const std::function<bool()>& done) {
    // A tick asks the window system for its events once, in the wait: the
    // wait handles them before it returns, and a delivery that leaves no
    // message waiting goes straight back to the wait, which handles the
    // events that came meanwhile first.
    bool eventsHandled = false;  // by the wait that just returned
    bool waitNext = false;       // a delivery left no message waiting
    while (!done()) {
        if (!eventsHandled && !waitNext && events_ != nullptr) {
            events_->ProcessPending();
        }
        if (done()) {
            break;
        }
        if (!waitNext && (DeliverPosted() || DeliverPaint() || DeliverTimerDueBy(NowMs()))) {
            eventsHandled = false;
            waitNext = !HasMessage();
            continue;
        }
        waitNext = false;
        if (idle_) {
            // A test's next step comes after the events of the one before.
            if (!eventsHandled && events_ != nullptr) {
                events_->ProcessPending();
            }
            if (idle_()) {
                eventsHandled = false;
                continue;
            }
        }
        if (events_ != nullptr) {
            events_->WaitForEvents(TimeToNextTimer());
        }
        eventsHandled = true;
    }
}

LRESULT SendMessageTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == nullptr) {
        return 0;
    }
    if (CWnd* wnd = hwnd->Attached()) {
        return wnd->SendMessage(message, wParam, lParam);
    }
    return CWnd::DefaultWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace platform
