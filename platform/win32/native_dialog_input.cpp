// A dialog window's mouse, capture and sliders, and its drawn areas: what
// NativeDialog::Handle leaves to HandleInput, and the areas' own window
// procedure's calls.
#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "platform/win32/native_dialog.h"
#include "platform/win32/native_drawn_area.h"

namespace platform::win32 {
namespace {

HWND H(NativeWindow window) {
    return static_cast<HWND>(window);
}

// Device pixels to client pixels, rounding down, so that a point left of or
// above the client area stays outside it.
int ToClient(int device, int scale) {
    return device >= 0 ? device / scale : -((-device + scale - 1) / scale);
}

bool IsDrawnAreaKey(WPARAM vk) {
    switch (vk) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
            return true;
        default:
            return false;
    }
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    return PixelRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const PixelRect& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

}  // namespace

const NativeDialog::Control* NativeDialog::FindControl(NativeWindow window) const {
    for (const Control& control : controls_) {
        if (control.window == window) {
            return &control;
        }
    }
    return nullptr;
}

void NativeDialog::ClientPoint(NativeWindow from, long long lParam, int& x, int& y) const {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (from != window_) {
        MapWindowPoints(H(from), H(window_), &point, 1);
    }
    x = ToClient(point.x, scale_);
    y = ToClient(point.y, scale_);
}

// The mouse and the capture are told, then handled as by default too.
long long NativeDialog::HandleInput(unsigned message, unsigned long long wParam, long long lParam,
                                    bool& handled) {
    handled = false;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE:
            if (events_ != nullptr) {
                int x = 0;
                int y = 0;
                ClientPoint(window_, lParam, x, y);
                const bool over = x >= 0 && y >= 0 && x < ClientWidth() && y < ClientHeight();
                events_->OnMouse(message, x, y, static_cast<unsigned>(wParam), over);
            }
            return 0;
        case WM_CAPTURECHANGED:
            if (events_ != nullptr && reinterpret_cast<HWND>(lParam) != H(window_)) {
                events_->OnCaptureLost();
            }
            return 0;
        case WM_HSCROLL: {
            handled = true;
            HWND slider = reinterpret_cast<HWND>(lParam);
            if (events_ != nullptr && slider != nullptr) {
                events_->OnScroll(GetDlgCtrlID(slider), LOWORD(wParam),
                                  static_cast<int>(SendMessageW(slider, TBM_GETPOS, 0, 0)));
            }
            return 0;
        }
        default:
            return 0;
    }
}

void NativeDialog::BlitDrawnArea(const Control& area, PixelRect part) const {
    const PixelRect& place = area.layout.rect;
    part = Intersection(part, place);
    if (IsEmpty(part)) {
        return;
    }
    HDC dc = GetDC(H(area.window));
    // The area's window begins at its place in the client area.
    SetViewportOrgEx(dc, -place.left * scale_, -place.top * scale_, nullptr);
    Blit(dc, pixels_, part);
    ReleaseDC(H(area.window), dc);
}

void NativeDialog::PresentDrawnAreas(const std::vector<PixelRect>& areas) {
    for (const Control& control : controls_) {
        if (control.layout.kind != NativeControlKind::DrawnArea ||
            !IsWindowVisible(H(control.window))) {
            continue;
        }
        for (const PixelRect& area : areas) {
            BlitDrawnArea(control, area);
        }
    }
}

void NativeDialog::PaintDrawnArea(NativeWindow area) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(H(area), &paint);
    if (const Control* control = FindControl(area)) {
        const PixelRect& place = control->layout.rect;
        const RECT& r = paint.rcPaint;
        SetViewportOrgEx(dc, -place.left * scale_, -place.top * scale_, nullptr);
        Blit(dc, pixels_,
             PixelRect{place.left + r.left / scale_, place.top + r.top / scale_,
                       place.left + (r.right + scale_ - 1) / scale_,
                       place.top + (r.bottom + scale_ - 1) / scale_});
    }
    EndPaint(H(area), &paint);
}

bool NativeDialog::DrawnAreaInput(NativeWindow area, unsigned message, unsigned long long wParam,
                                  long long lParam) {
    if (events_ == nullptr) {
        return false;
    }
    const int id = GetDlgCtrlID(H(area));
    switch (message) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            events_->OnDrawnAreaFocus(id, message == WM_SETFOCUS);
            return true;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (!IsDrawnAreaKey(wParam)) {
                return false;
            }
            // Bit 30: the key was down already, as when it repeats.
            events_->OnDrawnAreaKey(id, static_cast<unsigned>(wParam), message == WM_KEYDOWN,
                                    message == WM_KEYDOWN && (lParam & (1LL << 30)) != 0);
            return true;
        case WM_LBUTTONDOWN:
            if (GetWindowLongPtrW(H(area), GWL_STYLE) & WS_TABSTOP) {
                SetFocus(H(area));
            }
            [[fallthrough]];
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE: {
            int x = 0;
            int y = 0;
            ClientPoint(area, lParam, x, y);
            RECT client{};
            GetClientRect(H(area), &client);
            const POINT device{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            events_->OnMouse(message, x, y, static_cast<unsigned>(wParam),
                             PtInRect(&client, device) != FALSE);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace platform::win32
