// The running timers of all windows, each firing every period until killed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/framework/win_messages.h"

namespace platform {

class TimerTable {
public:
    struct Timer {
        HWND hwnd;
        UINT_PTR id;
        std::int64_t periodMs;
        std::int64_t dueMs;
        TIMERPROC proc;
    };

    // Starts or restarts timer `id` of `hwnd`.
    void Set(HWND hwnd, UINT_PTR id, UINT periodMs, TIMERPROC proc, std::int64_t nowMs);
    bool Kill(HWND hwnd, UINT_PTR id);
    void KillAll(HWND hwnd);
    // The smallest identifier above 0 that no timer of `hwnd` has.
    UINT_PTR UnusedId(HWND hwnd) const;

    // The timer due first (the earliest set among equals), if any.
    std::optional<Timer> NextDue() const;
    // Schedules the next expiry of a timer that has just fired at `firedMs`. A
    // timer never queues up missed expiries: it fires at most once per visit.
    void Fired(HWND hwnd, UINT_PTR id, std::int64_t firedMs, std::int64_t nowMs);
    bool Empty() const { return timers_.empty(); }

private:
    std::vector<Timer> timers_;
};

}  // namespace platform
