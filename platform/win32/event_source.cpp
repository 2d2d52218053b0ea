#include "platform/win32/event_source.h"

#include <windows.h>

#include <algorithm>

namespace platform::win32 {
namespace {

constexpr UINT_PTR kServeTimer = 1;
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

EventSource::EventSource() : servant_(MakeServant(this)) {}

EventSource::~EventSource() {
    DestroyWindow(static_cast<HWND>(servant_));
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
    const DWORD timeout =
        timeoutMs ? static_cast<DWORD>(std::min<std::int64_t>(*timeoutMs, INFINITE - 1)) : INFINITE;
    Disarm();
    MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    // The pump counts on the wait to have handled what woke it.
    ProcessPending();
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
