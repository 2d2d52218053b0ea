// What a dialog shows assistive technology beyond its controls, through
// Microsoft Active Accessibility (which Windows' UI Automation, and so
// Narrator, reads through its proxy for it, and NVDA and JAWS read as it is):
// the regions of the client area that the program draws itself, each a
// graphic with a name, a description and its place; and, for a message box,
// that the dialog is an alert, announced as it opens. A dialog with neither
// leaves its client area to the system's own accessible object.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/native_types.h"

namespace platform::win32 {

class ClientAccessible;
class NativeDialog;

struct NativeDrawnRegion {
    int id = 0;
    PixelRect rect{};  // client pixels at 96 dpi
    std::wstring name;
    std::wstring description;
};

class NativeAccessibility {
public:
    explicit NativeAccessibility(const NativeDialog& dialog);
    // Clients still holding the dialog's object get "not connected" from then on.
    ~NativeAccessibility();
    NativeAccessibility(const NativeAccessibility&) = delete;
    NativeAccessibility& operator=(const NativeAccessibility&) = delete;

    // Adds the region, or changes the one with its id; a client that listens
    // hears of a new region and of each change.
    void SetDrawnRegion(const NativeDrawnRegion& region);
    // The dialog is an alert: heard as one when it is shown.
    void SetAlert();

    // For the window procedure: WM_GETOBJECT, answered (true, with `result`)
    // for the client area when there is something to add to it.
    bool AnswerGetObject(unsigned long long wParam, long long lParam, long long& result);
    // The window has just become visible.
    void OnShown() const;

    // For the accessible object.
    NativeWindow Window() const;
    int Scale() const;
    bool IsAlert() const { return alert_; }
    const std::vector<NativeDrawnRegion>& Regions() const { return regions_; }

private:
    // Tells listening clients of `event` on the region at `index`.
    void Notify(unsigned event, std::size_t index) const;

    const NativeDialog& dialog_;
    std::vector<NativeDrawnRegion> regions_;  // in the order they were made
    bool alert_ = false;
    ClientAccessible* object_ = nullptr;  // made at the first request; one reference ours
};

}  // namespace platform::win32
