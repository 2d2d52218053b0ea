// Static message maps. Each class that handles messages has one map: an array
// of entries made by the small templates below, and the map of its base class.
// Dispatch walks the class's entries, then its base's, and so on.
//
//   const MessageMap* CMyDlg::GetThisMessageMap() {
//       static constexpr MessageMapEntry kEntries[] = {
//           OnWmPaint<&CMyDlg::OnPaint>(),
//           OnBnClicked<&CMyDlg::OnGo>(IDC_GO),
//       };
//       static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
//       return &kMap;
//   }
//
// A handler of the wrong signature for its message does not compile.
#pragma once

#include <span>
#include <type_traits>

#include "platform/framework/CPoint.h"
#include "platform/framework/win_controls.h"
#include "platform/framework/win_messages.h"

class CCmdTarget;
class CWnd;

using MessageThunk = LRESULT (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry {
    UINT message;
    WORD code;  // WM_COMMAND only: the notification code
    WORD id;    // WM_COMMAND only: the command or control id
    MessageThunk thunk;
};

struct MessageMap {
    const MessageMap* (*base)();  // null for the root of the chain
    std::span<const MessageMapEntry> entries;
};

namespace platform::detail {

template <typename F>
struct HandlerTraits : std::false_type {};

template <typename T, typename R, typename... Args>
struct HandlerTraits<R (T::*)(Args...)> : std::true_type {
    using Class = T;
    using Signature = R(Args...);
};

}  // namespace platform::detail

// A pointer to a member function of a message target with exactly `Signature`.
template <auto Handler, typename Signature>
concept HandlerOf = platform::detail::HandlerTraits<decltype(Handler)>::value &&
    std::is_same_v<typename platform::detail::HandlerTraits<decltype(Handler)>::Signature,
                   Signature> &&
    std::is_base_of_v<CCmdTarget,
                      typename platform::detail::HandlerTraits<decltype(Handler)>::Class>;

namespace platform::detail {

template <auto Handler>
auto& TargetOf(CCmdTarget& target) {
    return static_cast<typename HandlerTraits<decltype(Handler)>::Class&>(target);
}

template <auto Handler>
LRESULT CallVoid(CCmdTarget& target, WPARAM, LPARAM) {
    (TargetOf<Handler>(target).*Handler)();
    return 0;
}

template <auto Handler>
LRESULT CallTimer(CCmdTarget& target, WPARAM wParam, LPARAM) {
    (TargetOf<Handler>(target).*Handler)(static_cast<UINT>(wParam));
    return 0;
}

template <auto Handler>
LRESULT CallHandleResult(CCmdTarget& target, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>((TargetOf<Handler>(target).*Handler)());
}

template <auto Handler>
LRESULT CallMessage(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
    return (TargetOf<Handler>(target).*Handler)(wParam, lParam);
}

template <auto Handler>
LRESULT CallMouse(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
    (TargetOf<Handler>(target).*Handler)(static_cast<UINT>(wParam), CPoint(lParam));
    return 0;
}

// The repeat count is lParam's low word, the flags its high word.
template <auto Handler>
LRESULT CallKey(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
    const auto bits = static_cast<std::uintptr_t>(lParam);
    (TargetOf<Handler>(target).*Handler)(static_cast<UINT>(wParam), LOWORD(bits), HIWORD(bits));
    return 0;
}

// The window a message's lParam names (a control's notification, a capture's
// new owner); null for none.
CWnd* WindowOfLParam(LPARAM lParam);

template <auto Handler>
LRESULT CallScroll(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
    (TargetOf<Handler>(target).*Handler)(LOWORD(wParam), HIWORD(wParam), WindowOfLParam(lParam));
    return 0;
}

template <auto Handler>
LRESULT CallWindow(CCmdTarget& target, WPARAM, LPARAM lParam) {
    (TargetOf<Handler>(target).*Handler)(WindowOfLParam(lParam));
    return 0;
}

}  // namespace platform::detail

// WM_COMMAND with notification code 0: menu commands, and button clicks.
template <auto Handler>
requires HandlerOf<Handler, void()>
constexpr MessageMapEntry OnCommand(UINT id) {
    return {WM_COMMAND, 0, static_cast<WORD>(id), &platform::detail::CallVoid<Handler>};
}

template <auto Handler>
requires HandlerOf<Handler, void()>
constexpr MessageMapEntry OnBnClicked(UINT id) {
    return {WM_COMMAND, BN_CLICKED, static_cast<WORD>(id), &platform::detail::CallVoid<Handler>};
}

template <auto Handler>
requires HandlerOf<Handler, void()>
constexpr MessageMapEntry OnWmPaint() {
    return {WM_PAINT, 0, 0, &platform::detail::CallVoid<Handler>};
}

// The handler gets the timer id.
template <auto Handler>
requires HandlerOf<Handler, void(UINT)>
constexpr MessageMapEntry OnWmTimer() {
    return {WM_TIMER, 0, 0, &platform::detail::CallTimer<Handler>};
}

template <auto Handler>
requires HandlerOf<Handler, HCURSOR()>
constexpr MessageMapEntry OnWmQueryDragIcon() {
    return {WM_QUERYDRAGICON, 0, 0, &platform::detail::CallHandleResult<Handler>};
}

// Any message, with its parameters and result as they come.
template <auto Handler>
requires HandlerOf<Handler, LRESULT(WPARAM, LPARAM)>
constexpr MessageMapEntry OnMessage(UINT message) {
    return {message, 0, 0, &platform::detail::CallMessage<Handler>};
}

// A control's notification: WM_COMMAND with the code `code` from control `id`.
template <auto Handler>
requires HandlerOf<Handler, void()>
constexpr MessageMapEntry OnControl(WORD code, UINT id) {
    return {WM_COMMAND, code, static_cast<WORD>(id), &platform::detail::CallVoid<Handler>};
}

template <auto Handler>
requires HandlerOf<Handler, void()>
constexpr MessageMapEntry OnEnChange(UINT id) {
    return OnControl<Handler>(EN_CHANGE, id);
}

template <auto Handler>
requires HandlerOf<Handler, void()>
constexpr MessageMapEntry OnCbnSelchange(UINT id) {
    return OnControl<Handler>(CBN_SELCHANGE, id);
}

template <auto Handler>
requires HandlerOf<Handler, void()>
constexpr MessageMapEntry OnCbnDropdown(UINT id) {
    return OnControl<Handler>(CBN_DROPDOWN, id);
}

template <auto Handler>
requires HandlerOf<Handler, void()>
constexpr MessageMapEntry OnCbnCloseup(UINT id) {
    return OnControl<Handler>(CBN_CLOSEUP, id);
}

// Mouse messages of a client area: the buttons and keys held (MK_*) and the
// point in client pixels.
template <auto Handler>
requires HandlerOf<Handler, void(UINT, CPoint)>
constexpr MessageMapEntry OnWmLButtonDown() {
    return {WM_LBUTTONDOWN, 0, 0, &platform::detail::CallMouse<Handler>};
}

template <auto Handler>
requires HandlerOf<Handler, void(UINT, CPoint)>
constexpr MessageMapEntry OnWmLButtonUp() {
    return {WM_LBUTTONUP, 0, 0, &platform::detail::CallMouse<Handler>};
}

template <auto Handler>
requires HandlerOf<Handler, void(UINT, CPoint)>
constexpr MessageMapEntry OnWmMouseMove() {
    return {WM_MOUSEMOVE, 0, 0, &platform::detail::CallMouse<Handler>};
}

// The window that lost the mouse capture hears who took it (null: nobody).
template <auto Handler>
requires HandlerOf<Handler, void(CWnd*)>
constexpr MessageMapEntry OnWmCaptureChanged() {
    return {WM_CAPTURECHANGED, 0, 0, &platform::detail::CallWindow<Handler>};
}

// Keys: the virtual-key code (VK_*), the repeat count and the flags.
template <auto Handler>
requires HandlerOf<Handler, void(UINT, UINT, UINT)>
constexpr MessageMapEntry OnWmKeyDown() {
    return {WM_KEYDOWN, 0, 0, &platform::detail::CallKey<Handler>};
}

template <auto Handler>
requires HandlerOf<Handler, void(UINT, UINT, UINT)>
constexpr MessageMapEntry OnWmKeyUp() {
    return {WM_KEYUP, 0, 0, &platform::detail::CallKey<Handler>};
}

// A slider moved by the user: what happened (TB_*), the position for
// TB_THUMBTRACK and TB_THUMBPOSITION (else 0), and the slider.
template <auto Handler>
requires HandlerOf<Handler, void(UINT, UINT, CWnd*)>
constexpr MessageMapEntry OnWmHScroll() {
    return {WM_HSCROLL, 0, 0, &platform::detail::CallScroll<Handler>};
}
