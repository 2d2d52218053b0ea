// A dialog control as the framework sees it: push button, edit box, static
// text or picture, a control of the system's own class.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/control_wrapper.h"
#include "platform/backend/window_peer.h"
#include "platform/framework/resource_types.h"
#include "platform/win32/native_types.h"

namespace platform::win32 {

class DialogPeer;

class ControlPeer final : public WindowPeer {
public:
    ControlPeer(DialogPeer& dialog, const ControlTemplate& control);
    ~ControlPeer() override;

    // The system's window, once the dialog has made it.
    void SetNative(NativeWindow window) { native_ = window; }
    NativeWindow Native() const { return native_; }

    WindowPeer* Parent() const override;
    WindowPeer* Owner() const override { return nullptr; }
    int ControlId() const override { return id_; }
    DWORD Style() const override { return style_; }
    WindowPeer* FindControl(int) override { return nullptr; }
    std::vector<WindowPeer*> Controls() override { return {}; }
    std::string Text() const override;
    void SetText(std::string_view text) override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsVisible() const override;
    void Show(int nCmdShow) override;
    bool IsIconic() const override { return false; }
    SIZE ClientSize() const override;
    void SetFocus() override;
    bool HasFocus() const override;
    ClientSurface* Surface() override { return nullptr; }
    void Center() override {}
    HICON SetIcon(HICON, bool) override { return nullptr; }
    HICON Icon(bool) const override { return nullptr; }
    void SetDrawnRegion(int, const RECT&, std::string_view, std::string_view) override {}
    void SetAlert() override {}
    // Through the dialog.
    void Announce(std::string_view text) override;

private:
    DialogPeer& dialog_;
    int id_;
    DWORD style_;
    NativeWindow native_ = nullptr;
    std::unique_ptr<ControlWrapper> wrapper_;
};

}  // namespace platform::win32
