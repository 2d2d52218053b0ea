#include "platform/win32/native_window.h"

#include <windows.h>

#include <algorithm>

namespace platform::win32 {
namespace {

HWND H(NativeWindow window) {
    return static_cast<HWND>(window);
}

}  // namespace

std::wstring NativeText(NativeWindow window) {
    const int length = GetWindowTextLengthW(H(window));
    std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
    const int copied = GetWindowTextW(H(window), text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

void SetNativeText(NativeWindow window, const std::wstring& text) {
    SetWindowTextW(H(window), text.c_str());
}

bool NativeIsEnabled(NativeWindow window) {
    return IsWindowEnabled(H(window)) != FALSE;
}

void NativeEnable(NativeWindow window, bool enabled) {
    EnableWindow(H(window), enabled ? TRUE : FALSE);
}

bool NativeIsShown(NativeWindow window) {
    return (GetWindowLongPtrW(H(window), GWL_STYLE) & WS_VISIBLE) != 0;
}

void NativeShow(NativeWindow window, int command) {
    ShowWindow(H(window), command);
    if (command != SW_HIDE && command != SW_MINIMIZE && command != SW_SHOWMINIMIZED &&
        GetParent(H(window)) == nullptr) {
        SetForegroundWindow(H(window));
    }
}

bool NativeIsIconic(NativeWindow window) {
    return IsIconic(H(window)) != FALSE;
}

void NativeSetFocus(NativeWindow window) {
    if (GetWindowLongPtrW(H(window), GWL_STYLE) & WS_CHILD) {
        SetFocus(H(window));
    } else {
        SetForegroundWindow(H(window));
    }
}

bool NativeHasFocus(NativeWindow window) {
    return GetFocus() == H(window);
}

void NativeControlSize(NativeWindow window, int scale, int& width, int& height) {
    RECT client{};
    GetClientRect(H(window), &client);
    width = client.right / scale;
    height = client.bottom / scale;
}

}  // namespace platform::win32
