// The framework's side of a window: what CWnd asks of the windowing system.
// An HWND points at one of these, a dialog (DialogPeer) or one of its
// controls (ControlPeer), which a backend derives its own windows from.
// Texts cross as UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/framework/win_types.h"

class CWnd;

namespace platform {

class DialogPeer;

class WindowPeer {
public:
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;
    virtual ~WindowPeer() = default;

    // The CWnd object that receives this window's messages, if any.
    CWnd* Attached() const { return attached_; }
    void Attach(CWnd* wnd) { attached_ = wnd; }

    // This window as a dialog; null for a control.
    virtual DialogPeer* AsDialog() = 0;
    // The dialog a control belongs to; null for a dialog.
    virtual DialogPeer* Parent() const = 0;
    // The dialog this window is or belongs to.
    DialogPeer& Dialog();

    int ControlId() const { return id_; }
    // The template's style, with WS_VISIBLE and WS_DISABLED as the window has
    // them now.
    DWORD Style() const;

    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view utf8) = 0;

    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Whether the window itself is shown (WS_VISIBLE), whether or not its
    // dialog is.
    virtual bool IsShown() const = 0;
    // Whether it can be seen: shown, and its dialog too.
    bool IsVisible() const;
    virtual void Show(int nCmdShow) = 0;
    virtual SIZE ClientSize() const = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;

protected:
    WindowPeer(int id, DWORD style) : id_(id), style_(style) {}

private:
    CWnd* attached_ = nullptr;
    int id_;
    DWORD style_;
};

}  // namespace platform
