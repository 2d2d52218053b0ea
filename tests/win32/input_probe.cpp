#include "input_probe.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

namespace probe {
namespace {

HWND H(void* window) {
    return static_cast<HWND>(window);
}

}  // namespace

void PostMenuCommand(void* window, unsigned id) {
    PostMessageW(H(window), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void PostKey(void* window, unsigned vk) {
    PostMessageW(H(window), WM_KEYDOWN, vk, 1);
    PostMessageW(H(window), WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
}

void PostAltKey(void* window, unsigned vk) {
    // Bit 29: Alt is down.
    PostMessageW(H(window), WM_SYSKEYDOWN, vk, static_cast<LPARAM>(0x20000001u));
    PostMessageW(H(window), WM_SYSKEYUP, vk, static_cast<LPARAM>(0xE0000001u));
}

void ParkPointer() {
    SetCursorPos(0, 0);
}

void PostChar(void* window, wchar_t c) {
    PostMessageW(H(window), WM_CHAR, c, 1);
}

void PostMouse(void* window, unsigned message, int x, int y, unsigned keys) {
    PostMessageW(H(window), message, keys,
                 MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                            static_cast<WORD>(static_cast<short>(y))));
}

void Focus(void* window) {
    SetFocus(H(window));
}

void* Focused() {
    return GetFocus();
}

void* CaptureHolder() {
    return GetCapture();
}

void DropCapture() {
    ReleaseCapture();
}

int TrackbarPos(void* trackbar) {
    return static_cast<int>(SendMessageW(H(trackbar), TBM_GETPOS, 0, 0));
}

int TrackbarMax(void* trackbar) {
    return static_cast<int>(SendMessageW(H(trackbar), TBM_GETRANGEMAX, 0, 0));
}

std::vector<std::wstring> ComboItems(void* combo) {
    std::vector<std::wstring> items;
    const auto count = SendMessageW(H(combo), CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring item(static_cast<std::size_t>(
                              SendMessageW(H(combo), CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) +
                              1,
                          L'\0');
        SendMessageW(H(combo), CB_GETLBTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(item.data()));
        item.resize(item.size() - 1);
        items.push_back(item);
    }
    return items;
}

std::pair<int, int> EditSelection(void* edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(H(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

int ComboSelection(void* combo) {
    return static_cast<int>(SendMessageW(H(combo), CB_GETCURSEL, 0, 0));
}

unsigned WindowPixel(void* window, int x, int y) {
    HDC dc = GetDC(H(window));
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(H(window), dc);
    return pixel;
}

std::vector<std::pair<std::string, long long>> SystemConstants() {
#define SYSTEM(name) \
    { #name, static_cast < long long>(name) }
    return {
        SYSTEM(WM_SETFOCUS),     SYSTEM(WM_KILLFOCUS),     SYSTEM(WM_KEYDOWN),
        SYSTEM(WM_KEYUP),        SYSTEM(WM_HSCROLL),       SYSTEM(WM_MOUSEMOVE),
        SYSTEM(WM_LBUTTONDOWN),  SYSTEM(WM_LBUTTONUP),     SYSTEM(WM_CAPTURECHANGED),
        SYSTEM(WM_USER),         SYSTEM(MK_LBUTTON),       SYSTEM(MK_RBUTTON),
        SYSTEM(MK_SHIFT),        SYSTEM(MK_CONTROL),       SYSTEM(MK_MBUTTON),
        SYSTEM(VK_PRIOR),        SYSTEM(VK_NEXT),          SYSTEM(VK_END),
        SYSTEM(VK_HOME),         SYSTEM(VK_LEFT),          SYSTEM(VK_UP),
        SYSTEM(VK_RIGHT),        SYSTEM(VK_DOWN),          SYSTEM(EN_CHANGE),
        SYSTEM(TBS_AUTOTICKS),   SYSTEM(TBS_TOP),          SYSTEM(TBS_BOTH),
        SYSTEM(TBS_NOTICKS),     SYSTEM(TBM_GETPOS),       SYSTEM(TBM_GETRANGEMIN),
        SYSTEM(TBM_GETRANGEMAX), SYSTEM(TBM_SETPOS),       SYSTEM(TBM_SETRANGE),
        SYSTEM(TBM_SETRANGEMIN), SYSTEM(TBM_SETRANGEMAX),  SYSTEM(TBM_SETTICFREQ),
        SYSTEM(TBM_SETPAGESIZE), SYSTEM(TBM_GETPAGESIZE),  SYSTEM(TBM_SETLINESIZE),
        SYSTEM(TBM_GETLINESIZE), SYSTEM(TB_LINEUP),        SYSTEM(TB_LINEDOWN),
        SYSTEM(TB_PAGEUP),       SYSTEM(TB_PAGEDOWN),      SYSTEM(TB_THUMBPOSITION),
        SYSTEM(TB_THUMBTRACK),   SYSTEM(TB_TOP),           SYSTEM(TB_BOTTOM),
        SYSTEM(TB_ENDTRACK),     SYSTEM(CBS_DROPDOWNLIST), SYSTEM(EM_GETSEL),
        SYSTEM(EM_SETSEL),       SYSTEM(CB_ADDSTRING),     SYSTEM(CB_GETCOUNT),
        SYSTEM(CB_GETCURSEL),    SYSTEM(CB_GETLBTEXT),     SYSTEM(CB_GETLBTEXTLEN),
        SYSTEM(CB_RESETCONTENT), SYSTEM(CB_SETCURSEL),     SYSTEM(CB_GETDROPPEDSTATE),
        SYSTEM(CB_OKAY),         SYSTEM(CB_ERR),           SYSTEM(CBN_SELCHANGE),
        SYSTEM(CBN_DROPDOWN),    SYSTEM(CBN_CLOSEUP),      SYSTEM(WS_VSCROLL),
    };
#undef SYSTEM
}

}  // namespace probe
