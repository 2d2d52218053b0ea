// A dialog's top-level window on Windows: the system's dialog window with
// the layout's controls and menu, and the kept client surface, of which each
// paint and tick sends only the changed rectangles.
#pragma once

#include <memory>

#include "platform/backend/dialog_peer.h"
#include "platform/win32/control_peer.h"
#include "platform/win32/native_types.h"

namespace platform::win32 {

class NativeDialog;

class DialogPeer final : public platform::DialogPeer, public DialogEvents {
public:
    DialogPeer(const DialogLayout& layout, DialogPeer* owner);
    ~DialogPeer() override;

    bool Made() const;
    int Scale() const;
    const NativeDialog& Native() const { return *native_; }

    std::string Text() const override;
    void SetText(std::string_view utf8) override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsShown() const override;
    void Show(int nCmdShow) override;
    void SetFocus() override;
    bool HasFocus() const override;
    bool IsIconic() const override;
    void Center() override;
    // Through Active Accessibility: graphics in the client area, a drawn
    // area's own object (native_drawn_area.h), and an alert announced as it
    // opens (native_accessibility.h).
    void SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                        std::string_view description) override;
    void SetAlert() override;
    // As UI Automation's notification on the dialog's window.
    void Announce(std::string_view text) override;
    void CaptureMouse(bool capture) override;

private:
    void ShowIcon(HICON icon, bool big) override;
    // By the system's CheckMenuItem and CheckMenuRadioItem.
    void ShowMenuCheck(UINT id, bool checked) override;
    void ShowMenuRadio(const std::vector<UINT>& group, UINT checked) override;
    void OnCommand(int id, int code, bool fromMenu) override;
    void OnCloseRequest() override;
    void OnHelpRequest() override;
    void OnClientResized(int width, int height) override;
    void OnScroll(int id, int code, int pos) override;
    void OnMouse(unsigned message, int x, int y, unsigned keys, bool over) override;
    void OnCaptureLost() override;
    void OnDrawnAreaFocus(int id, bool gained) override;
    void OnDrawnAreaKey(int id, unsigned vk, bool down, bool repeat) override;
    PixelView Pixels() const;

    std::unique_ptr<NativeDialog> native_;
};

}  // namespace platform::win32
