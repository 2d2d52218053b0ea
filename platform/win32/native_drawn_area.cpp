#include "platform/win32/native_drawn_area.h"

#include <windows.h>

#include "platform/win32/native_dialog.h"

namespace platform::win32 {
namespace {

// The dialog that made the area, once it has told it (NativeDialog::AddControl).
NativeDialog* DialogOf(HWND area) {
    return reinterpret_cast<NativeDialog*>(GetWindowLongPtrW(area, GWLP_USERDATA));
}

LRESULT CALLBACK DrawnAreaProcedure(HWND area, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeDialog* dialog = DialogOf(area);
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_ERASEBKGND:
            return 1;  // the surface covers every pixel
        case WM_PAINT:
            if (dialog != nullptr) {
                dialog->PaintDrawnArea(area);
                return 0;
            }
            break;
        default:
            if (dialog != nullptr && dialog->DrawnAreaInput(area, message, wParam, lParam)) {
                return 0;
            }
            break;
    }
    return DefWindowProcW(area, message, wParam, lParam);
}

}  // namespace

const wchar_t* DrawnAreaClass() {
    static const wchar_t* const name = [] {
        WNDCLASSW c{};
        c.lpfnWndProc = DrawnAreaProcedure;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.lpszClassName = L"TarveloDrawnArea";
        RegisterClassW(&c);
        return c.lpszClassName;
    }();
    return name;
}

}  // namespace platform::win32
