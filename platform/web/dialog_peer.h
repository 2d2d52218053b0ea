// A dialog as part of the page: the main dialog is a section of the page
// itself, an owned one (About, a message box) a modal <dialog>. Either holds
// the layout's menu above its client area, a canvas showing the kept client
// surface, and the controls placed at their pixel positions.
#pragma once

#include <string>

#include "platform/backend/dialog_peer.h"
#include "platform/web/canvas_presenter.h"
#include "platform/web/control_peer.h"

namespace platform::web {

class DialogPeer final : public platform::DialogPeer {
public:
    DialogPeer(const DialogLayout& layout, DialogPeer* owner);
    ~DialogPeer() override;

    // The dialog that the page knows by `window`, if it still exists.
    static DialogPeer* FromWindow(int window);

    // A click on the control at `index` (in template order).
    void ClickControl(int index);

    std::string Text() const override { return caption_; }
    void SetText(std::string_view utf8) override;
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    bool IsShown() const override { return visible_; }
    void Show(int nCmdShow) override;
    void SetFocus() override;
    bool HasFocus() const override;
    // A page is never minimised.
    bool IsIconic() const override { return false; }
    // The browser centres a modal <dialog>; the main dialog stays in the page.
    void Center() override {}
    void SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                        std::string_view description) override;
    void SetAlert() override;
    // Through the page's live region, which a screen reader speaks whatever
    // has the focus.
    void Announce(std::string_view text) override;
    // The page keeps the mouse coming to the client area while its button
    // is held (pointer capture) and passes it on when the dialog has the
    // capture (page/page_inputs.js); without the button held, the page only
    // hears the mouse over itself.
    void CaptureMouse(bool capture) override;

private:
    // The page's own icon stands for the program; the dialog only keeps its own.
    void ShowIcon(HICON, bool) override {}
    void AddMenu(const std::vector<MenuItemLayout>& menu);
    // As check box and radio menu items with aria-checked.
    void ShowMenuCheck(UINT id, bool checked) override;
    void ShowMenuRadio(const std::vector<UINT>& group, UINT checked) override;

    int window_;
    std::string caption_;
    CanvasPresenter presenter_;
    bool enabled_ = true;
    bool visible_ = false;
};

}  // namespace platform::web
