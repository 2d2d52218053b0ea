// A dialog control: push button, edit box, static text or picture, made from
// its template as a Qt widget on the dialog's client area.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "platform/backend/control_wrapper.h"
#include "platform/backend/window_peer.h"
#include "platform/framework/resource_types.h"

class QLabel;
class QPushButton;

namespace platform::qt {

class EditBox;

class ControlWindow final : public WindowPeer {
public:
    ControlWindow(WindowPeer& dialog, const ControlTemplate& control, QWidget* clientArea);
    ~ControlWindow() override;

    QWidget* Widget() const { return widget_; }
    bool IsPushButton() const { return button_ != nullptr; }
    bool IsDefaultPushButton() const;
    // Sends the click of a push button to the dialog.
    void Click();

    WindowPeer* Parent() const override { return &dialog_; }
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
    void Announce(std::string_view text) override { dialog_.Announce(text); }

    // A label names `control` for assistive technology.
    void Names(const ControlWindow& control);

private:
    void MakeButton(const ControlTemplate& control, QWidget* parent);
    void MakeEdit(const ControlTemplate& control, QWidget* parent);
    void MakeStatic(const ControlTemplate& control, QWidget* parent);

    WindowPeer& dialog_;
    int id_;
    DWORD style_;
    std::string text_;  // of buttons and statics; an edit box keeps its own
    QWidget* widget_ = nullptr;
    QPushButton* button_ = nullptr;
    EditBox* edit_ = nullptr;
    QLabel* label_ = nullptr;
    std::unique_ptr<ControlWrapper> wrapper_;
};

}  // namespace platform::qt
