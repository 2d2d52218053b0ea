// The framework's side of a window: what CWnd asks of the windowing system.
// The Qt layer implements it for dialogs and their controls; an HWND points at
// one of these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/client_surface.h"
#include "platform/framework/win_types.h"

class CWnd;

namespace platform {

class WindowPeer {
public:
    WindowPeer() = default;
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;
    virtual ~WindowPeer() = default;

    // The CWnd object that receives this window's messages, if any.
    CWnd* Attached() const { return attached_; }
    void Attach(CWnd* wnd) { attached_ = wnd; }

    virtual WindowPeer* Parent() const = 0;  // the dialog of a control; null for a dialog
    virtual WindowPeer* Owner() const = 0;   // the owner of a dialog
    virtual int ControlId() const = 0;
    virtual DWORD Style() const = 0;
    virtual WindowPeer* FindControl(int id) = 0;
    virtual std::vector<WindowPeer*> Controls() = 0;  // in template order

    virtual std::string Text() const = 0;  // single-byte Windows-1252
    virtual void SetText(std::string_view text) = 0;

    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsVisible() const = 0;
    virtual void Show(int nCmdShow) = 0;
    virtual bool IsIconic() const = 0;
    virtual SIZE ClientSize() const = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;

    // A dialog's kept client area; null for controls.
    virtual ClientSurface* Surface() = 0;
    // Centres a dialog over its owner, or on its screen without one.
    virtual void Center() = 0;
    // The big and the small icon of the window's caption and task bar;
    // SetIcon returns the previous one.
    virtual HICON SetIcon(HICON icon, bool big) = 0;
    virtual HICON Icon(bool big) const = 0;

    // For assistive technology. A region of a dialog's client area that the
    // program draws itself, shown as a picture with a name and a description
    // (single-byte texts); the first call for an id makes it, later ones
    // change it. Controls have no client area and ignore it.
    virtual void SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                                std::string_view description) = 0;
    // The dialog is heard as an alert, whose texts are read out as it opens.
    virtual void SetAlert() = 0;
    // Says `text` (single-byte) to assistive technology now, once, whatever
    // has the focus: what a command did that the focus does not show, such
    // as a press that started something and the numbers it changed. A
    // screen reader speaks it as it speaks a notification; a later call
    // replaces it. A control's goes through its dialog. Nothing need be
    // sent while no assistive technology listens.
    virtual void Announce(std::string_view text) = 0;

private:
    CWnd* attached_ = nullptr;
};

}  // namespace platform
