#include "platform/win32/native_controls.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

namespace platform::win32 {
namespace {

HWND H(NativeWindow window) {
    return static_cast<HWND>(window);
}

}  // namespace

void NativeShowSlider(NativeWindow trackbar, const NativeSlider& slider) {
    HWND window = H(trackbar);
    SendMessageW(window, TBM_SETRANGEMIN, FALSE, slider.min);
    SendMessageW(window, TBM_SETRANGEMAX, FALSE, slider.max);
    SendMessageW(window, TBM_SETLINESIZE, 0, slider.line);
    SendMessageW(window, TBM_SETPAGESIZE, 0, slider.page);
    SendMessageW(window, TBM_SETTICFREQ, static_cast<WPARAM>(slider.ticFrequency), 0);
    SendMessageW(window, TBM_SETPOS, TRUE, slider.pos);
}

void NativeSelectText(NativeWindow edit, int anchor, int caret) {
    SendMessageW(H(edit), EM_SETSEL, static_cast<WPARAM>(anchor), caret);
}

void NativeTextSelection(NativeWindow edit, int& start, int& end) {
    DWORD first = 0;
    DWORD last = 0;
    SendMessageW(H(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&first),
                 reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

int NativeSliderPos(NativeWindow trackbar) {
    return static_cast<int>(SendMessageW(H(trackbar), TBM_GETPOS, 0, 0));
}

void NativeShowListItems(NativeWindow combo, int first, const std::vector<std::wstring>& added) {
    HWND window = H(combo);
    if (first == 0) {
        SendMessageW(window, CB_RESETCONTENT, 0, 0);
    } else {
        for (auto count = SendMessageW(window, CB_GETCOUNT, 0, 0); count > first; --count) {
            SendMessageW(window, CB_DELETESTRING, static_cast<WPARAM>(count - 1), 0);
        }
    }
    for (const std::wstring& item : added) {
        SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
}

void NativeShowListSelection(NativeWindow combo, int index) {
    SendMessageW(H(combo), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int NativeListSelection(NativeWindow combo) {
    const LRESULT selection = SendMessageW(H(combo), CB_GETCURSEL, 0, 0);
    return selection == CB_ERR ? -1 : static_cast<int>(selection);
}

void NativeCaptureMouse(NativeWindow window, bool capture) {
    if (capture) {
        SetCapture(H(window));
    } else if (GetCapture() == H(window)) {
        ReleaseCapture();
    }
}

}  // namespace platform::win32
