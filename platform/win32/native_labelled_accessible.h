// The accessible object (IAccessible) of a readout or a slider that a label
// names: the system's own object of the control's window, with the states,
// place, parts and parent it gives, answering as a static text or a slider
// with the label's text as its name and with the control's value: a
// readout's text; a slider's value as the system's object gives it, or its
// position where it gives none. The system's object of a static text takes
// its own text as its name, and not every system's names a slider from its
// label, gives its value or says what it is. The control keeps one
// reference and disconnects it (Disconnect) as it goes.
#pragma once

#include <string>

#include "platform/win32/native_accessible_object.h"

namespace platform::win32 {

class LabelledAccessible final : public AccessibleObject {
public:
    enum class Kind { Readout, Slider };
    // Null when the system has no accessible object for the window.
    static LabelledAccessible* Make(HWND control, HWND label, Kind kind);

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;

private:
    LabelledAccessible(HWND control, HWND label, Kind kind, IAccessible* standard);
    ~LabelledAccessible() override = default;
    // Of the control itself; its parts (a slider's thumb) are the system's.
    static HRESULT Answer(const std::wstring& text, BSTR* out);

    HWND control_;
    HWND label_;
    Kind kind_;
};

}  // namespace platform::win32
