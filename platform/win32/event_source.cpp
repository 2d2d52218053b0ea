#include "platform/win32/event_source.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace platform::win32 {
namespace {

constexpr UINT_PTR kServeTimer = 1;
// CreateWaitableTimerExW's flag for a high-resolution timer, as documented;
// the toolchain's headers lack it.
constexpr DWORD kHighResolutionTimer = 0x00000002;
// How soon a loop of the system's is first served: a message whose handling
// takes longer has most likely started one.
constexpr UINT kFirstServeMs = USER_TIMER_MINIMUM;

LRESULT CALLBACK ServantProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kServeTimer) {
        auto* source = reinterpret_cast<EventSource*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (source != nullptr) {
            source->ServeForeignLoop();
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeServant(EventSource* source) {
    static const ATOM windowClass = [] {
        WNDCLASSW c{};
        c.lpfnWndProc = ServantProcedure;
        c.hInstance = GetModuleHandleW(nullptr);
        c.lpszClassName = L"TarveloPumpServant";
        return RegisterClassW(&c);
    }();
    HWND window = CreateWindowExW(0, MAKEINTATOM(windowClass), L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(source));
    return window;
}

// The dialog that a message belongs to: the top-level window of the
// program's that holds its target, when that is of the dialog class.
HWND DialogOf(HWND target) {
    if (target == nullptr) {
        return nullptr;
    }
    HWND root = GetAncestor(target, GA_ROOT);
    wchar_t name[16] = {};
    GetClassNameW(root, name, 16);
    return lstrcmpW(name, L"#32770") == 0 ? root : nullptr;
}

// Messages whose handling may start a loop of the system's: keys and clicks
// (a menu, a context menu, a move or a resize) and the commands they turn
// into. Only these arm the serving timer, which costs two calls to the system;
// timers, paints and pointer moves come by the hundred.
bool MayStartLoop(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message > WM_MOUSEMOVE && message <= WM_MOUSELAST) ||
           (message >= WM_NCLBUTTONDOWN && message <= WM_NCXBUTTONDBLCLK) ||
           message == WM_SYSCOMMAND || message == WM_COMMAND || message == WM_CONTEXTMENU;
}

}  // namespace

EventSource::EventSource() : servant_(MakeServant(this)) {
    constexpr DWORD kAccess = TIMER_MODIFY_STATE | SYNCHRONIZE;
    // Older Windows (and Wine) refuse the flag: a plain timer then, which
    // ends a wait no later than a timeout would.
    waitTimer_ = CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, kAccess);
    timerKind_ = WaitTimer::HighResolution;
    if (waitTimer_ == nullptr) {
        waitTimer_ = CreateWaitableTimerExW(nullptr, nullptr, 0, kAccess);
        timerKind_ = waitTimer_ != nullptr ? WaitTimer::Plain : WaitTimer::None;
    }
}

EventSource::~EventSource() {
    DestroyWindow(static_cast<HWND>(servant_));
    if (waitTimer_ != nullptr) {
        CloseHandle(waitTimer_);
    }
}

void EventSource::ProcessPending() {
    // A loop of the pump's own inside the handling of a message (a modal
    // box's) needs no serving.
    Disarm();
    running_.push_back(false);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.hwnd == servant_ && message.message == WM_TIMER) {
            continue;  // a serving timer left from a message handled by now
        }
        Dispatch(&message);
    }
    running_.pop_back();
}

void EventSource::Dispatch(void* raw) {
    MSG& message = *static_cast<MSG*>(raw);
    // Should the handling start a loop of the system's, the timer brings the
    // pump in there.
    if (MayStartLoop(message.message)) {
        Arm(kFirstServeMs);
    }
    running_.push_back(true);
    HWND dialog = DialogOf(message.hwnd);
    if (dialog == nullptr || !IsDialogMessageW(dialog, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    running_.pop_back();
    Disarm();
}

void EventSource::Arm(unsigned ms) {
    SetTimer(static_cast<HWND>(servant_), kServeTimer, ms, nullptr);
    armed_ = true;
}

// Only when armed: a tick's wait must not cost a call to the system.
void EventSource::Disarm() {
    if (armed_) {
        KillTimer(static_cast<HWND>(servant_), kServeTimer);
        armed_ = false;
    }
}

void EventSource::WaitForEvents(std::optional<std::int64_t> timeoutMs) {
    // Sleeps until a message comes or the next timer is due: no CPU and no
    // wake-up while nothing runs.
    Disarm();
    if (timeoutMs && *timeoutMs > 0 && ArmWaitTimer(*timeoutMs)) {
        HANDLE timer = waitTimer_;
        const DWORD woke =
            MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        // A wait that the timer ended has taken its signal.
        waitTimerLeft_ = woke != WAIT_OBJECT_0;
    } else {
        // No timer to wait for (stopped): a wait timer left set is not
        // waited on, so it wakes nothing.
        const DWORD timeout =
            timeoutMs ? static_cast<DWORD>(std::clamp<std::int64_t>(*timeoutMs, 0, INFINITE - 1))
                      : INFINITE;
        MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    // The pump counts on the wait to have handled what woke it.
    ProcessPending();
}

bool EventSource::ArmWaitTimer(std::int64_t ms) {
    if (waitTimer_ == nullptr) {
        return false;
    }
    // The pump's due time is a whole millisecond of its clock: the timer is
    // set for the start of that millisecond, not `ms` from now, which would
    // add the fraction of a millisecond that the clock had already run.
    const std::chrono::nanoseconds now = std::chrono::steady_clock::now().time_since_epoch();
    const std::int64_t due =
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + ms;
    if (waitTimerLeft_) {
        waitTimerLeft_ = false;
        // Set for this very time by a wait that a message ended (the pump
        // woke for the message and waits for the same timer again): waited on
        // as it is, and a signal it gave meanwhile ends the wait at once, as
        // it should. Most messages while running are of this kind.
        if (due == waitTimerDueMs_) {
            return true;
        }
        // Stopped, and any signal it gave taken, so that it cannot end the
        // wait before its new time.
        CancelWaitableTimer(waitTimer_);
        WaitForSingleObject(waitTimer_, 0);
    }
    const std::int64_t left =
        (std::chrono::milliseconds(std::min<std::int64_t>(due, INT64_MAX / 1'000'000)) - now)
            .count();
    LARGE_INTEGER relative;
    relative.QuadPart = -std::max<std::int64_t>(left / 100, 1);  // in 100 ns
    if (!SetWaitableTimer(waitTimer_, &relative, 0, nullptr, nullptr, FALSE)) {
        return false;
    }
    waitTimerDueMs_ = due;
    return true;
}

void EventSource::ServeForeignLoop() {
    // Only a loop that is not the pump's own: inside the handling of a
    // message, with no reading of the pump's in between.
    if (!serve_ || running_.empty() || !running_.back()) {
        Disarm();
        return;
    }
    for (;;) {
        const NestedRound round = serve_();
        if (round.delivered) {
            continue;
        }
        if (round.waitMs) {
            Arm(static_cast<UINT>(std::max<std::int64_t>(*round.waitMs, USER_TIMER_MINIMUM)));
        } else {
            Disarm();
        }
        return;
    }
}

}  // namespace platform::win32
