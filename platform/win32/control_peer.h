// A dialog control on Windows: push button, edit box, static text or
// picture, a control of the system's own class.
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

    std::string Text() const override;
    void SetText(std::string_view utf8) override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsShown() const override;
    void Show(int nCmdShow) override;
    SIZE ClientSize() const override;
    void SetFocus() override;
    bool HasFocus() const override;

private:
    DialogPeer& dialog_;
    NativeWindow native_;
};

}  // namespace platform::win32
