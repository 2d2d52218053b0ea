// A dialog as part of the page: the main dialog is a section of the page
// itself, an owned one (About, a message box) a modal <dialog>. Either holds
// the template's menu above its client area, a canvas showing the kept client
// surface, and the controls placed at their template's pixel positions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/window_peer.h"
#include "platform/framework/resource_types.h"
#include "platform/web/canvas_presenter.h"
#include "platform/web/control_peer.h"

namespace platform::web {

class DialogPeer final : public WindowPeer {
public:
    DialogPeer(const DialogTemplate& dialog, DialogPeer* owner);
    ~DialogPeer() override;

    // The dialog that the page knows by `window`, if it still exists.
    static DialogPeer* FromWindow(int window);

    ControlPeer* FocusedControl() const;
    // The dialog keyboard: Enter presses the focused push button, else the
    // default one, else sends IDOK.
    void PressEnter();
    void SendCommand(int id);
    void ClickControl(int index);

    WindowPeer* Parent() const override { return nullptr; }
    WindowPeer* Owner() const override { return owner_; }
    int ControlId() const override { return 0; }
    DWORD Style() const override { return style_; }
    WindowPeer* FindControl(int id) override;
    std::vector<WindowPeer*> Controls() override;
    std::string Text() const override { return caption_; }
    void SetText(std::string_view text) override;
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    bool IsVisible() const override { return visible_; }
    void Show(int nCmdShow) override;
    bool IsIconic() const override { return false; }
    SIZE ClientSize() const override;
    void SetFocus() override;
    bool HasFocus() const override;
    ClientSurface* Surface() override { return &surface_; }
    // The browser centres a modal <dialog>; the main dialog stays in the page.
    void Center() override {}
    HICON SetIcon(HICON icon, bool big) override;
    HICON Icon(bool big) const override { return big ? bigIcon_ : smallIcon_; }
    void SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                        std::string_view description) override;
    void SetAlert() override;
    // Through the page's live region, which a screen reader speaks whatever
    // has the focus.
    void Announce(std::string_view text) override;

private:
    void AddMenu(int menuId);

    int window_;
    DialogPeer* owner_;
    DWORD style_;
    std::string caption_;
    ClientSurface surface_;
    CanvasPresenter presenter_;
    std::vector<std::unique_ptr<ControlPeer>> controls_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool enabled_ = true;
    bool visible_ = false;
};

}  // namespace platform::web
