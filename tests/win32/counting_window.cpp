#include "counting_window.h"

#include <windows.h>

namespace probe {
namespace {

constexpr UINT kCounted = WM_APP + 1;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kCounted) {
        ++*reinterpret_cast<int*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

CountingWindow::CountingWindow() {
    static const ATOM windowClass = [] {
        WNDCLASSW c{};
        c.lpfnWndProc = Procedure;
        c.hInstance = GetModuleHandleW(nullptr);
        c.lpszClassName = L"TarveloTestCounter";
        return RegisterClassW(&c);
    }();
    HWND window = CreateWindowExW(0, MAKEINTATOM(windowClass), L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&count_));
    window_ = window;
}

CountingWindow::~CountingWindow() {
    DestroyWindow(static_cast<HWND>(window_));
}

void CountingWindow::Post() const {
    PostMessageW(static_cast<HWND>(window_), kCounted, 0, 0);
}

}  // namespace probe
