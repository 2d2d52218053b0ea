#include "platform/win32/native_drawn_area.h"

#include <windows.h>
// After windows.h, which they build on.
#include <objbase.h>
#include <oleacc.h>

#include "platform/win32/native_com.h"
#include "platform/win32/native_dialog.h"
#include "platform/win32/native_drawn_area_accessible.h"

namespace platform::win32 {
namespace {

// The dialog that made the area, once it has told it (NativeDialog::AddControl).
NativeDialog* DialogOf(HWND area) {
    return reinterpret_cast<NativeDialog*>(GetWindowLongPtrW(area, GWLP_USERDATA));
}

// The area's accessible object, once the program has named it; the window's
// extra bytes hold it, with one reference.
DrawnAreaAccessible* AccessibleOf(HWND area) {
    return reinterpret_cast<DrawnAreaAccessible*>(GetWindowLongPtrW(area, 0));
}

// The area's own object where it has one, else the system's (false).
bool AnswerGetObject(HWND area, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    DrawnAreaAccessible* object = AccessibleOf(area);
    // The object id is a 32-bit value, whatever the width of lParam.
    if (object == nullptr || static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT ||
        !UseComOnThisThread()) {
        return false;
    }
    const LRESULT reference =
        LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
    if (reference <= 0) {
        return false;
    }
    result = reference;
    return true;
}

void ForgetAccessible(HWND area) {
    if (DrawnAreaAccessible* object = AccessibleOf(area)) {
        SetWindowLongPtrW(area, 0, 0);
        object->Disconnect();
        // Clients in other processes let go of it as well.
        CoDisconnectObject(static_cast<IAccessible*>(object), 0);
        object->Release();
    }
}

LRESULT CALLBACK DrawnAreaProcedure(HWND area, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeDialog* dialog = DialogOf(area);
    switch (message) {
        case WM_GETOBJECT: {
            LRESULT result = 0;
            if (AnswerGetObject(area, wParam, lParam, result)) {
                return result;
            }
            break;
        }
        case WM_NCDESTROY:
            ForgetAccessible(area);
            break;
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
        c.cbWndExtra = sizeof(DrawnAreaAccessible*);
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.lpszClassName = L"TarveloDrawnArea";
        RegisterClassW(&c);
        return c.lpszClassName;
    }();
    return name;
}

void SetDrawnAreaTexts(NativeWindow area, const std::wstring& name,
                       const std::wstring& description) {
    const HWND window = static_cast<HWND>(area);
    // The window's text too, which the system's object of the window gives
    // as its name.
    SetWindowTextW(window, name.c_str());
    if (DrawnAreaAccessible* object = AccessibleOf(window)) {
        object->SetTexts(name, description);
    } else if (DrawnAreaAccessible* made = DrawnAreaAccessible::Make(window, name, description)) {
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(made));
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
    }
}

}  // namespace platform::win32
