#include "platform/message_pump.h"

#include <algorithm>
#include <chrono>

#include "platform/CWnd.h"
#include "platform/window_peer.h"

namespace platform {

MessagePump& MessagePump::Instance() {
    static MessagePump pump;
    return pump;
}

std::int64_t MessagePump::NowMs() const {
    if (clock_ != nullptr) {
        return clock_->NowMs();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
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
    timers_.Set(hwnd, id, periodMs, proc, NowMs());
    return id == 0 ? 1 : id;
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
        ClientSurface* surface = hwnd->Surface();
        if (surface != nullptr && surface->NeedsPaint()) {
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
    while (!done()) {
        if (events_ != nullptr) {
            events_->ProcessPending();
        }
        if (done() || DeliverNext()) {
            continue;
        }
        if (events_ != nullptr) {
            events_->WaitForEvents(TimeToNextTimer());
        }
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
