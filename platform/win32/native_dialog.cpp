#include "platform/win32/native_dialog.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <algorithm>

#include "platform/win32/native_accessibility.h"
#include "platform/win32/native_bitmap.h"
#include "platform/win32/native_drawn_area.h"
#include "platform/win32/native_menu.h"

namespace platform::win32 {
namespace {

// The face of the dialogs: the colour that the kept client surface is erased
// with, so that labels sit on the same grey as the surface around them.
constexpr COLORREF kFaceColour = RGB(192, 192, 192);

HWND H(NativeWindow window) {
    return static_cast<HWND>(window);
}

// A dialog without controls: the dialog manager makes the window, and the
// controls follow from the framework's template at their pixel places.
struct alignas(4) EmptyTemplate {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WORD title;
};

INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return FALSE;  // the framework puts the focus where it belongs
    }
    auto* dialog = reinterpret_cast<NativeDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (dialog == nullptr || dialog->Window() != window) {
        return FALSE;
    }
    bool handled = false;
    const LRESULT result = dialog->Handle(message, wParam, lParam, handled);
    if (!handled) {
        return FALSE;
    }
    // These few return their value itself; the rest through DWLP_MSGRESULT.
    if (message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
        return static_cast<INT_PTR>(result);
    }
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}

// The faces a classic template names are bitmap fonts of a few sizes; the
// dialog font of today's Windows stands in for them, at any scale.
std::wstring FaceFor(const std::wstring& face) {
    if (face.empty() || face == L"MS Sans Serif" || face == L"MS Shell Dlg") {
        return L"MS Shell Dlg 2";
    }
    return face;
}

const wchar_t* WindowClassOf(NativeControlKind kind) {
    switch (kind) {
        case NativeControlKind::Button:
            return L"BUTTON";
        case NativeControlKind::Edit:
            return L"EDIT";
        case NativeControlKind::Trackbar:
            return TRACKBAR_CLASSW;
        case NativeControlKind::ComboBox:
            return WC_COMBOBOXW;
        case NativeControlKind::DrawnArea:
            return DrawnAreaClass();
        case NativeControlKind::Static:
            break;
    }
    return L"STATIC";
}

}  // namespace

NativeDialog::NativeDialog(const NativeDialogLayout& layout, const NativeDialog* owner)
    : layout_(layout), owner_(owner), accessibility_(std::make_unique<NativeAccessibility>(*this)) {
    faceBrush_ = CreateSolidBrush(kFaceColour);
    EmptyTemplate dialog{};
    // WS_CLIPCHILDREN, although the program's templates leave it out so that
    // no control clips away what the program draws on the dialog. Here the
    // kept surface covers the whole client area, the pixels under the
    // controls too, and each tick shows its changed rectangles through GetDC,
    // outside any paint: unclipped, that would paint the surface's grey over
    // the controls, which nothing then repaints. No control lies over a strip
    // (a backend test checks it), so the clipping hides nothing the program
    // draws, as the templates intend.
    dialog.header.style =
        (layout.style & ~static_cast<DWORD>(WS_VISIBLE | DS_SETFONT)) | WS_CLIPCHILDREN;
    dialog.header.dwExtendedStyle = layout.exStyle;
    // The window is known by the handle the procedure stores before anything
    // else can reach it.
    window_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialog.header,
                                         owner == nullptr ? nullptr : H(owner->Window()),
                                         DialogProcedure, reinterpret_cast<LPARAM>(this));
    if (window_ == nullptr) {
        return;
    }
    SetWindowTextW(H(window_), layout.caption.c_str());
    if (!layout.menu.empty()) {
        menu_ = BuildMenu(layout.menu, true);
        SetMenu(H(window_), static_cast<HMENU>(menu_));
    }
    const UINT dpi = GetDpiForWindow(H(window_));
    scale_ = std::max(1, static_cast<int>((dpi + 48) / 96));
    UseFontForScale();
    SizeClient();
}

NativeDialog::~NativeDialog() {
    if (window_ != nullptr) {
        SetWindowLongPtrW(H(window_), DWLP_USER, 0);  // no message reaches this object now
    }
    // Clients still holding the client area's object hear that it has gone.
    accessibility_.reset();
    for (Control& control : controls_) {
        if (control.bitmap != nullptr) {
            SetPicture(control, nullptr);
        }
    }
    if (window_ != nullptr) {
        DestroyWindow(H(window_));  // the controls and the menu bar go with it
    }
    for (void* icon : icons_) {
        if (icon != nullptr) {
            DestroyIcon(static_cast<HICON>(icon));
        }
    }
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    DeleteObject(faceBrush_);
}

void* NativeDialog::NewFont() const {
    const int pointSize = layout_.font.pointSize > 0 ? layout_.font.pointSize : 8;
    return CreateFontW(-MulDiv(pointSize, 96 * scale_, 72), 0, 0, 0,
                       layout_.font.weight > 0 ? layout_.font.weight : FW_NORMAL,
                       layout_.font.italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, FaceFor(layout_.font.face).c_str());
}

void NativeDialog::UseFontForScale() {
    void* previous = font_;
    font_ = NewFont();
    SendMessageW(H(window_), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    for (Control& control : controls_) {
        SendMessageW(H(control.window), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    if (previous != nullptr) {
        DeleteObject(previous);
    }
}

void NativeDialog::SizeClient() {
    HWND window = H(window_);
    const int width = layout_.clientWidth * scale_;
    const int height = layout_.clientHeight * scale_;
    RECT frame{0, 0, width, height};
    AdjustWindowRectExForDpi(
        &frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), menu_ != nullptr,
        static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), GetDpiForWindow(window));
    int frameWidth = frame.right - frame.left;
    int frameHeight = frame.bottom - frame.top;
    // A menu bar that wraps, or a frame the system draws otherwise, shows in
    // the client size: correct by what is missing until none is. A menu bar
    // that wraps takes more than one correction (three under Wine); a few
    // more attempts bound it.
    constexpr int kAttempts = 4;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SetWindowPos(window, nullptr, 0, 0, frameWidth, frameHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT client{};
        GetClientRect(window, &client);
        if (client.right == width && client.bottom == height) {
            break;
        }
        frameWidth += width - client.right;
        frameHeight += height - client.bottom;
    }
}

NativeWindow NativeDialog::AddControl(const NativeControlLayout& layout) {
    const wchar_t* windowClass = WindowClassOf(layout.kind);
    DWORD style = layout.style | WS_CHILD;
    DWORD exStyle = layout.exStyle;
    if (layout.kind == NativeControlKind::Edit && (style & WS_BORDER)) {
        // A bordered edit box in a dialog has the sunken edge of the system.
        style &= ~static_cast<DWORD>(WS_BORDER);
        exStyle |= WS_EX_CLIENTEDGE;
    }
    HWND control =
        CreateWindowExW(exStyle, windowClass, layout.text.c_str(), style, 0, 0, 0, 0, H(window_),
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(layout.id)),
                        GetModuleHandleW(nullptr), nullptr);
    if (control == nullptr) {
        return nullptr;
    }
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (layout.kind == NativeControlKind::DrawnArea) {
        SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // Tab order is the order of the controls among the dialog's children.
    if (!controls_.empty()) {
        SetWindowPos(control, H(controls_.back().window), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // The picture's pixels belong to the caller; the control keeps a copy,
    // to make its bitmap again at another scale.
    controls_.push_back(Control{control, layout, nullptr, KeptImage::Of(layout.picture)});
    Control& added = controls_.back();
    added.layout.picture = PixelView{};
    if (!added.picture.pixels.empty()) {
        SetPicture(added, MakeBitmap(added.picture.View(), scale_));
    }
    PlaceControl(added);
    return control;
}

void NativeDialog::SetPicture(Control& control, void* bitmap) {
    const auto shown = reinterpret_cast<HBITMAP>(SendMessageW(
        H(control.window), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    // A bitmap with alpha is copied by the control (common controls 6), and
    // the copy is what it hands back: that is ours to delete as well.
    if (shown != nullptr && shown != control.bitmap) {
        DeleteObject(shown);
    }
    if (control.bitmap != nullptr) {
        DeleteObject(control.bitmap);
    }
    control.bitmap = bitmap;
}

void NativeDialog::PlaceControl(Control& control) {
    const PixelRect& r = control.layout.rect;
    int width = (r.right - r.left) * scale_;
    // A combo box's height holds its open list's.
    int height = (r.bottom - r.top + control.layout.listHeight) * scale_;
    if (control.bitmap != nullptr) {
        // A picture takes its bitmap's size.
        BITMAP bitmap{};
        GetObjectW(control.bitmap, sizeof bitmap, &bitmap);
        width = bitmap.bmWidth;
        height = bitmap.bmHeight;
    }
    SetWindowPos(H(control.window), nullptr, r.left * scale_, r.top * scale_, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeDialog::Blit(void* dc, const PixelView& view, PixelRect area) const {
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, view.width);
    area.bottom = std::min(area.bottom, view.height);
    if (area.left >= area.right || area.top >= area.bottom || view.pixels == nullptr) {
        return;
    }
    const int width = area.right - area.left;
    const int rows = area.bottom - area.top;
    // A DIB of just the area's rows, so that the source rectangle spans its
    // whole height and no question of row order arises.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = view.width;
    info.bmiHeader.biHeight = -rows;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const std::uint32_t* first = view.pixels + static_cast<std::size_t>(area.top) * view.width;
    HDC target = static_cast<HDC>(dc);
    if (scale_ == 1) {
        SetDIBitsToDevice(target, area.left, area.top, width, rows, area.left, 0, 0, rows, first,
                          &info, DIB_RGB_COLORS);
    } else {
        // Each pixel a sharp square: whole-number stretching that drops no
        // colour and blends none.
        SetStretchBltMode(target, COLORONCOLOR);
        StretchDIBits(target, area.left * scale_, area.top * scale_, width * scale_, rows * scale_,
                      area.left, 0, width, rows, first, &info, DIB_RGB_COLORS, SRCCOPY);
    }
}

void NativeDialog::Connect(DialogEvents& events, const PixelView& pixels) {
    events_ = &events;
    pixels_ = pixels;
}

void NativeDialog::Present(const PixelView& pixels, const std::vector<PixelRect>& areas) {
    pixels_ = pixels;
    HWND window = H(window_);
    if (window == nullptr || !IsWindowVisible(window) || IsIconic(window)) {
        return;  // shown from the kept pixels when it shows again
    }
    HDC dc = GetDC(window);
    for (const PixelRect& area : areas) {
        Blit(dc, pixels_, area);
    }
    ReleaseDC(window, dc);
    PresentDrawnAreas(areas);
}

void NativeDialog::SetIcon(const PixelView& image, bool big) {
    iconImages_[big ? 1 : 0] = KeptImage::Of(image);
    ShowIcon(big ? 1 : 0);
}

void NativeDialog::ShowIcon(int slot) {
    // Each pixel a square of the scale, as the strips and the pictures are.
    HICON icon = MakeIcon(iconImages_[slot].View(), scale_);
    SendMessageW(H(window_), WM_SETICON, slot == 1 ? ICON_BIG : ICON_SMALL,
                 reinterpret_cast<LPARAM>(icon));
    // The window has the new one before the old one goes.
    if (icons_[slot] != nullptr) {
        DestroyIcon(static_cast<HICON>(icons_[slot]));
    }
    icons_[slot] = icon;
}

void NativeDialog::CheckMenuCommand(unsigned id, bool checked) {
    if (menu_ != nullptr) {
        CheckCommand(static_cast<HMENU>(menu_), id, checked);
    }
}

void NativeDialog::CheckMenuRadioCommands(unsigned first, unsigned last, unsigned checked) {
    if (menu_ != nullptr) {
        CheckRadioCommands(static_cast<HMENU>(menu_), first, last, checked);
    }
}

void NativeDialog::Center() {
    HWND window = H(window_);
    HWND owner = owner_ == nullptr ? nullptr : H(owner_->Window());
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner != nullptr ? owner : window, MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    const RECT work = monitor.rcWork;
    RECT over = work;
    if (owner != nullptr) {
        GetWindowRect(owner, &over);
    }
    RECT frame{};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    int x = (over.left + over.right) / 2 - width / 2;
    int y = (over.top + over.bottom) / 2 - height / 2;
    // Pushed back inside the work area where it would stick out.
    x = std::max<int>(work.left, std::min<int>(x, work.right - width));
    y = std::max<int>(work.top, std::min<int>(y, work.bottom - height));
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int NativeDialog::ClientWidth() const {
    RECT client{};
    GetClientRect(H(window_), &client);
    return client.right / scale_;
}

int NativeDialog::ClientHeight() const {
    RECT client{};
    GetClientRect(H(window_), &client);
    return client.bottom / scale_;
}

void NativeDialog::LayOut() {
    UseFontForScale();
    for (Control& control : controls_) {
        if (!control.picture.pixels.empty()) {
            SetPicture(control, MakeBitmap(control.picture.View(), scale_));
        }
        PlaceControl(control);
    }
    for (int slot = 0; slot < 2; ++slot) {
        if (icons_[slot] != nullptr) {
            ShowIcon(slot);
        }
    }
}

long long NativeDialog::Handle(unsigned message, unsigned long long wParam, long long lParam,
                               bool& handled) {
    handled = true;
    HWND window = H(window_);
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the kept surface covers every pixel
        case WM_PAINT: {
            // Uncovering shows the kept pixels; the program is not asked.
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            const RECT& r = paint.rcPaint;
            Blit(dc, pixels_,
                 PixelRect{r.left / scale_, r.top / scale_, (r.right + scale_ - 1) / scale_,
                           (r.bottom + scale_ - 1) / scale_});
            EndPaint(window, &paint);
            return 0;
        }
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            SetBkColor(reinterpret_cast<HDC>(wParam), kFaceColour);
            return reinterpret_cast<LRESULT>(faceBrush_);
        case WM_SIZE:
            if (events_ != nullptr && wParam != SIZE_MINIMIZED && LOWORD(lParam) > 0 &&
                HIWORD(lParam) > 0) {
                events_->OnClientResized(LOWORD(lParam) / scale_, HIWORD(lParam) / scale_);
            }
            return 0;
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            if (events_ == nullptr) {
                return 0;
            }
            if (lParam == 0 && code == 0) {
                // The menu, or the dialog manager's Enter (IDOK) and Escape (IDCANCEL).
                events_->OnCommand(id, code, true);
            } else if (lParam != 0 &&
                       (code == BN_CLICKED || code == EN_CHANGE || code == CBN_SELCHANGE ||
                        code == CBN_DROPDOWN || code == CBN_CLOSEUP)) {
                events_->OnCommand(id, code, false);
            }
            return 0;
        }
        case WM_CLOSE:
            // The dialog decides whether and when it ends; a window that
            // takes no input (its modal box is open) ignores the request.
            if (events_ != nullptr && IsWindowEnabled(window)) {
                events_->OnCloseRequest();
            }
            return 0;
        case WM_HELP:
            if (events_ != nullptr) {
                events_->OnHelpRequest();
            }
            return TRUE;
        case WM_GETOBJECT: {
            long long answer = 0;
            handled = accessibility_->AnswerGetObject(wParam, lParam, answer);
            return answer;
        }
        case WM_WINDOWPOSCHANGED:
            if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) {
                accessibility_->OnShown();
            }
            handled = false;  // the dialog manager's handling goes on
            return 0;
        case WM_DPICHANGED: {
            // Moved to a screen of another scale: everything at the new one.
            scale_ = std::max(1, static_cast<int>((HIWORD(wParam) + 48) / 96));
            LayOut();
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            SizeClient();
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            return 0;
        }
        default:
            return HandleInput(message, wParam, lParam, handled);
    }
}

}  // namespace platform::win32
