#include "platform/core/timer_table.h"

#include <algorithm>

namespace platform {

void TimerTable::Set(HWND hwnd, UINT_PTR id, UINT periodMs, TIMERPROC proc, std::int64_t nowMs) {
    // A zero period would fire without pause; the shortest useful one is 1 ms.
    const std::int64_t period = std::max<std::int64_t>(periodMs, 1);
    Kill(hwnd, id);
    timers_.push_back(Timer{hwnd, id, period, nowMs + period, proc});
}

bool TimerTable::Kill(HWND hwnd, UINT_PTR id) {
    return std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }) > 0;
}

void TimerTable::KillAll(HWND hwnd) {
    std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd; });
}

UINT_PTR TimerTable::UnusedId(HWND hwnd) const {
    UINT_PTR id = 1;
    while (std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; })) {
        ++id;
    }
    return id;
}

std::optional<TimerTable::Timer> TimerTable::NextDue() const {
    auto first = std::min_element(timers_.begin(), timers_.end(),
                                  [](const Timer& a, const Timer& b) { return a.dueMs < b.dueMs; });
    if (first == timers_.end()) {
        return std::nullopt;
    }
    return *first;
}

void TimerTable::Fired(HWND hwnd, UINT_PTR id, std::int64_t firedMs, std::int64_t nowMs) {
    for (Timer& t : timers_) {
        if (t.hwnd == hwnd && t.id == id) {
            t.dueMs = firedMs + t.periodMs;
            if (t.dueMs <= nowMs) {
                t.dueMs = nowMs + t.periodMs;
            }
            // Move it behind timers due at the same time, so equals take turns.
            Timer moved = t;
            std::erase_if(timers_, [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
            timers_.push_back(moved);
            return;
        }
    }
}

}  // namespace platform
