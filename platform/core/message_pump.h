// The one message queue of the program's thread, and the loops that empty it.
//
// Order of delivery, as in a classic dialog system: the windowing system's
// events first (they turn into sent or posted messages), then posted messages,
// then paint for a window with an invalid area, and only then a due timer.
// So a window always gets its pending paint before its next timer message.
//
// Loops that are not the pump's own (a context menu's, a drag's: Qt runs them
// inside the handling of an event) deliver the same messages in the same
// order: the event source lets the pump in whenever such a loop is about to
// wait.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/backend/event_source.h"
#include "platform/core/clock.h"
#include "platform/core/timer_table.h"
#include "platform/framework/win_messages.h"

namespace platform {

struct QueuedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class MessagePump {
public:
    static MessagePump& Instance();

    void SetEventSource(EventSource* source);
    void SetClock(const Clock* clock) { clock_ = clock; }
    std::int64_t NowMs() const;

    // Top-level windows, in creation order; they take part in paint delivery.
    void AddTopLevel(HWND hwnd);
    // Forgets a window that is going away, with its timers and queued messages.
    void RemoveWindow(HWND hwnd);

    void Post(const QueuedMessage& m) { queue_.push_back(m); }

    UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT periodMs, TIMERPROC proc);
    bool KillTimer(HWND hwnd, UINT_PTR id);
    std::optional<std::int64_t> NextTimerDueMs() const;

    // Runs until `ended` turns true. Modal loops nest on this one queue.
    void RunModalLoop(const bool& ended) {
        RunUntil([&ended] { return ended; });
    }
    void RunUntil(const std::function<bool()>& done);
    // Delivers everything but timers until nothing is left to do.
    void PumpUntilIdle();
    // Delivers posted messages and paints until none is left, without
    // looking at the window system's events.
    void DeliverPendingMessages();
    // Delivers the timer due first if it is due by `limitMs`; false if none.
    bool DeliverTimerDueBy(std::int64_t limitMs);

    // Called when a modal loop has nothing to do, before it waits; returns
    // whether it did something. Tests use it to drive the program.
    void SetIdleHandler(std::function<bool()> handler) { idle_ = std::move(handler); }

    // The dialogs whose modal loops are running, outermost first.
    void PushModal(HWND hwnd) { modal_.push_back(hwnd); }
    void PopModal(HWND hwnd) { std::erase(modal_, hwnd); }
    const std::vector<HWND>& ModalDialogs() const { return modal_; }

private:
    MessagePump() = default;
    bool DeliverPosted();
    bool DeliverPaint();
    // Delivers the first of: a posted message, a paint, a due timer, the idle
    // handler's work; false if there was none.
    bool DeliverNext();
    // Whether a posted message, a paint or a due timer waits.
    bool HasMessage() const;
    // How long until the next timer is due; no value without timers.
    std::optional<std::int64_t> TimeToNextTimer() const;

    EventSource* events_ = nullptr;
    const Clock* clock_ = nullptr;
    std::vector<HWND> topLevels_;
    std::vector<QueuedMessage> queue_;
    TimerTable timers_;
    std::function<bool()> idle_;
    std::vector<HWND> modal_;
};

// Delivers a message to a window's CWnd now, or to the default handling when
// the window has none.
LRESULT SendMessageTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform
