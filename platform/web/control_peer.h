// A dialog control as an element of the page: a <button>, an <input> for an
// edit box, a <label> for a static text, an <output> for a readout (a sunken
// static text), a canvas for a picture.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/control_wrapper.h"
#include "platform/backend/window_peer.h"
#include "platform/framework/resource_types.h"
#include "platform/web/page_bridge.h"

namespace platform::web {

class ControlPeer final : public WindowPeer {
public:
    ControlPeer(WindowPeer& dialog, int window, int index, const ControlTemplate& control);
    ~ControlPeer() override;

    ControlKind Kind() const { return kind_; }
    int Index() const { return index_; }
    bool IsPushButton() const {
        return kind_ == ControlKind::PushButton || kind_ == ControlKind::DefaultPushButton;
    }
    // Sends the click of an enabled push button to the dialog.
    void Click();

    WindowPeer* Parent() const override { return &dialog_; }
    WindowPeer* Owner() const override { return nullptr; }
    int ControlId() const override { return id_; }
    DWORD Style() const override { return style_; }
    WindowPeer* FindControl(int) override { return nullptr; }
    std::vector<WindowPeer*> Controls() override { return {}; }
    std::string Text() const override;
    void SetText(std::string_view text) override;
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    bool IsVisible() const override { return visible_; }
    void Show(int nCmdShow) override;
    bool IsIconic() const override { return false; }
    SIZE ClientSize() const override { return size_; }
    void SetFocus() override;
    bool HasFocus() const override;
    ClientSurface* Surface() override { return nullptr; }
    void Center() override {}
    HICON SetIcon(HICON, bool) override { return nullptr; }
    HICON Icon(bool) const override { return nullptr; }
    void SetDrawnRegion(int, const RECT&, std::string_view, std::string_view) override {}
    void SetAlert() override {}
    void Announce(std::string_view text) override;

private:
    WindowPeer& dialog_;
    int window_;
    int index_;
    int id_;
    DWORD style_;
    ControlKind kind_;
    std::string text_;  // of all but the edit box, which the page keeps
    SIZE size_;
    bool enabled_;
    bool visible_;
    std::unique_ptr<ControlWrapper> wrapper_;
};

}  // namespace platform::web
