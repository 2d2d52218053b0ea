// A dialog's top-level window as the framework sees it: the system's dialog
// window with the template's controls and menu, and the kept client surface,
// of which each paint and tick sends only the changed rectangles.
#pragma once

#include <memory>
#include <vector>

#include "platform/resource_types.h"
#include "platform/win32/control_peer.h"
#include "platform/win32/native_types.h"
#include "platform/window_peer.h"

namespace platform::win32 {

class NativeDialog;

class DialogPeer final : public WindowPeer, public DialogEvents {
public:
    DialogPeer(const DialogTemplate& dialog, DialogPeer* owner);
    ~DialogPeer() override;

    bool Made() const;
    int Scale() const;
    const NativeDialog& Native() const { return *native_; }

    WindowPeer* Parent() const override { return nullptr; }
    WindowPeer* Owner() const override { return owner_; }
    int ControlId() const override { return 0; }
    DWORD Style() const override { return style_; }
    WindowPeer* FindControl(int id) override;
    std::vector<WindowPeer*> Controls() override;
    std::string Text() const override;
    void SetText(std::string_view text) override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsVisible() const override;
    void Show(int nCmdShow) override;
    bool IsIconic() const override;
    SIZE ClientSize() const override;
    void SetFocus() override;
    bool HasFocus() const override;
    ClientSurface* Surface() override { return &surface_; }
    void Center() override;
    HICON SetIcon(HICON icon, bool big) override;
    HICON Icon(bool big) const override { return big ? bigIcon_ : smallIcon_; }
    // Through Active Accessibility: graphics in the client area, and an
    // alert announced as it opens (native_accessibility.h).
    void SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                        std::string_view description) override;
    void SetAlert() override;
    // As UI Automation's notification on the dialog's window.
    void Announce(std::string_view text) override;

private:
    void OnCommand(int id, int code, bool fromMenu) override;
    void OnCloseRequest() override;
    void OnHelpRequest() override;
    void OnClientResized(int width, int height) override;
    PixelView Pixels() const override;

    DialogPeer* owner_;
    DWORD style_;
    ClientSurface surface_;
    std::vector<std::unique_ptr<ControlPeer>> controls_;
    std::unique_ptr<NativeDialog> native_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
};

}  // namespace platform::win32
