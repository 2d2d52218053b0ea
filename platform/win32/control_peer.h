// A dialog control on Windows: push button, edit box, static text,
// picture, trackbar or combo box, a control of the system's own class, or a
// drawn area of the backend's own (native_drawn_area.h).
#pragma once

#include <string>

#include "platform/backend/control_peer.h"
#include "platform/win32/native_types.h"

namespace platform::win32 {

class DialogPeer;

class ControlPeer final : public platform::ControlPeer {
public:
    // `window`: the system's control, which the dialog has made.
    ControlPeer(DialogPeer& dialog, const ControlLayout& layout, NativeWindow window);
    ~ControlPeer() override;

    NativeWindow Native() const { return native_; }
    // A notification of the system's control (EN_CHANGE, CBN_SELCHANGE,
    // CBN_DROPDOWN, CBN_CLOSEUP), told to the framework.
    void OnNotification(int code);

    std::string Text() const override;
    void SetText(std::string_view utf8) override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsShown() const override;
    void Show(int nCmdShow) override;
    SIZE ClientSize() const override;
    void SetFocus() override;
    bool HasFocus() const override;
    EditSelection Selection() const override;
    void Select(const EditSelection& selection) override;

private:
    void ShowSlider() override;
    void ShowListItems(int first) override;
    void ShowListSelection() override;
    DialogPeer& dialog_;
    NativeWindow native_;
};

}  // namespace platform::win32
