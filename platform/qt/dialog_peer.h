// A dialog's top-level window on Qt: a window holding the template's menu
// above the client area, which shows the kept client surface, and the
// controls.
#pragma once

#include <QSize>
#include <memory>

#include "platform/backend/dialog_peer.h"
#include "platform/qt/announcement.h"
#include "platform/qt/control_peer.h"
#include "platform/qt/drawn_regions.h"

class QMenuBar;
class QWidget;

namespace platform::qt {

class ClientArea;
class DialogFrame;

class DialogPeer final : public platform::DialogPeer {
public:
    DialogPeer(const DialogLayout& layout, DialogPeer* owner);
    ~DialogPeer() override;

    // The dialog whose window `widget` is, if any.
    static DialogPeer* FromWidget(const QWidget* widget);

    QWidget* Frame() const;
    ClientArea* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    ControlPeer& ControlAt(std::size_t index) const;
    ControlPeer* Focused() const;

    // The dialog keyboard.
    void MoveFocus(bool forward);

    std::string Text() const override { return caption_; }
    void SetText(std::string_view utf8) override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsShown() const override;
    void Show(int nCmdShow) override;
    void SetFocus() override;
    bool HasFocus() const override;
    bool IsIconic() const override;
    void Center() override;
    void SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                        std::string_view description) override;
    void SetAlert() override { alert_ = true; }
    void Announce(std::string_view text) override;
    void CaptureMouse(bool capture) override;

    // For assistive technology.
    bool IsAlert() const { return alert_; }
    const DrawnRegions& Regions() const { return regions_; }
    const Announcement& LastAnnouncement() const { return announcement_; }

    // The frame's size for a client area of the given size.
    QSize FrameSizeFor(QSize client) const;

private:
    void ShowIcon(HICON icon, bool big) override;
    void ShowMenuCheck(UINT id, bool checked) override;
    void ShowMenuRadio(const std::vector<UINT>& group, UINT checked) override;
    void LayOut();
    friend class DialogFrame;

    DialogPeer* owner_;
    std::string caption_;
    std::unique_ptr<DialogFrame> frame_;
    ClientArea* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    bool alert_ = false;
    DrawnRegions regions_;
    Announcement announcement_;
};

}  // namespace platform::qt
