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

#include "platform/framework/win_messages.h"

class CCmdTarget;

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
