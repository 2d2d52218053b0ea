// A dialog's top-level window: a Qt window holding the template's menu above
// the client area, the kept client surface, and the controls.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "platform/backend/window_peer.h"
#include "platform/qt/announcement.h"
#include "platform/qt/control_window.h"
#include "platform/qt/drawn_regions.h"

class QMenuBar;

namespace platform::qt {

class ClientArea;
class DialogFrame;

class DialogWindow final : public WindowPeer {
public:
    DialogWindow(const DialogTemplate& dialog, DialogWindow* owner);
    ~DialogWindow() override;

    // The dialog whose window `widget` is, if any.
    static DialogWindow* FromWidget(const QWidget* widget);

    QWidget* Frame() const;
    QWidget* Client() const;
    QMenuBar* MenuBar() const { return menuBar_; }
    const std::vector<std::unique_ptr<ControlWindow>>& ControlWindows() const { return controls_; }
    ControlWindow* FocusedControl() const;

    // The dialog keyboard.
    void MoveFocus(bool forward);
    void PressEnter();
    void SendCommand(int id);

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
    void SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                        std::string_view description) override;
    void SetAlert() override { alert_ = true; }
    void Announce(std::string_view text) override;

    // For assistive technology.
    bool IsAlert() const { return alert_; }
    const DrawnRegions& Regions() const { return regions_; }
    const Announcement& LastAnnouncement() const { return announcement_; }

    // The frame's size for a client area of the given size.
    QSize FrameSizeFor(QSize client) const;

private:
    void LayOut();
    friend class DialogFrame;

    DialogWindow* owner_;
    DWORD style_;
    std::string caption_;
    ClientSurface surface_;
    std::unique_ptr<DialogFrame> frame_;
    ClientArea* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::vector<std::unique_ptr<ControlWindow>> controls_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool alert_ = false;
    DrawnRegions regions_;
    Announcement announcement_;
};

}  // namespace platform::qt
