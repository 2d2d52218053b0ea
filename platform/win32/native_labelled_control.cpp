#include "platform/win32/native_labelled_control.h"

#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>

#include <new>
#include <string>

#include "platform/win32/native_com.h"
#include "platform/win32/native_labelled_accessible.h"
#include "platform/win32/native_window.h"

namespace platform::win32 {
namespace {

// What the subclass keeps of one control.
struct Labelled {
    HWND label;
    LabelledAccessible::Kind kind;
    LabelledAccessible* object = nullptr;  // one reference, once a client asked
};

constexpr UINT_PTR kSubclassId = 1;

bool AnswerGetObject(HWND control, Labelled& labelled, WPARAM wParam, LPARAM lParam,
                     LRESULT& result) {
    // The object id is a 32-bit value, whatever the width of lParam.
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT || !UseComOnThisThread()) {
        return false;
    }
    if (labelled.object == nullptr) {
        labelled.object = LabelledAccessible::Make(control, labelled.label, labelled.kind);
        if (labelled.object == nullptr) {
            return false;
        }
    }
    const LRESULT reference = LresultFromObject(__uuidof(IAccessible), wParam,
                                                static_cast<IAccessible*>(labelled.object));
    if (reference <= 0) {
        return false;
    }
    result = reference;
    return true;
}

bool SameText(HWND window, const wchar_t* text) {
    return NativeText(window) == (text == nullptr ? L"" : text);
}

void Forget(Labelled* labelled) {
    if (LabelledAccessible* object = labelled->object) {
        object->Disconnect();
        // Clients in other processes let go of it as well.
        CoDisconnectObject(static_cast<IAccessible*>(object), 0);
        object->Release();
    }
    delete labelled;
}

LRESULT CALLBACK LabelledProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR data) {
    auto* labelled = reinterpret_cast<Labelled*>(data);
    switch (message) {
        case WM_GETOBJECT: {
            LRESULT result = 0;
            if (AnswerGetObject(control, *labelled, wParam, lParam, result)) {
                return result;
            }
            break;
        }
        case WM_SETTEXT:
            if (labelled->kind == LabelledAccessible::Kind::Readout) {
                // A readout's text is its value: clients hear of a change,
                // and of none where the same text is set again.
                const bool same = SameText(control, reinterpret_cast<const wchar_t*>(lParam));
                const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
                if (!same && result == TRUE) {
                    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
                }
                return result;
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(control, LabelledProcedure, kSubclassId);
            Forget(labelled);
            return DefSubclassProc(control, message, wParam, lParam);
        default:
            break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

void NameByLabel(NativeWindow control, NativeWindow label, LabelledAccessible::Kind kind) {
    auto* labelled = new (std::nothrow) Labelled{static_cast<HWND>(label), kind};
    if (labelled == nullptr) {
        return;  // the system's own object stays
    }
    if (!SetWindowSubclass(static_cast<HWND>(control), LabelledProcedure, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(labelled))) {
        delete labelled;
    }
}

}  // namespace

void NameReadoutByLabel(NativeWindow control, NativeWindow label) {
    NameByLabel(control, label, LabelledAccessible::Kind::Readout);
}

void NameSliderByLabel(NativeWindow control, NativeWindow label) {
    NameByLabel(control, label, LabelledAccessible::Kind::Slider);
}

}  // namespace platform::win32
