// A window as the program sees it: a message target bound to a window of the
// windowing system through m_hWnd.
//
// Texts: a `const char*` or std::string text is single-byte Windows-1252, as
// the classic program's are, and converts as the A functions of Windows
// convert (a character without a byte reads back as '?'); a char8_t text
// (u8"...", std::u8string) is Unicode, whatever it holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/CCmdTarget.h"
#include "platform/framework/CMenu.h"
#include "platform/framework/win_messages.h"

namespace platform {
LRESULT SendMessageTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    // Controls and texts.
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    // Copies at most nMaxCount - 1 characters and a terminating zero; returns
    // the number of characters copied.
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(std::string& rString) const;
    void GetWindowText(std::u8string& rString) const;
    // In Windows-1252 characters.
    int GetWindowTextLength() const;
    void SetWindowText(LPCTSTR lpszString);
    void SetWindowText(std::u8string_view text);
    // The texts of the control nID, as GetWindowText and SetWindowText.
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    void GetDlgItemText(int nID, std::string& rString) const;
    void GetDlgItemText(int nID, std::u8string& rString) const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    void SetDlgItemText(int nID, std::u8string_view text);

    // State.
    // The window's style bits, WS_VISIBLE and WS_DISABLED as they are now.
    DWORD GetStyle() const;
    BOOL IsIconic() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);  // returns whether it was disabled
    BOOL IsWindowVisible() const;
    BOOL ShowWindow(int nCmdShow);  // returns whether it was visible
    void GetClientRect(LPRECT lpRect) const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* GetOwner() const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    // The dialog's menu bar; null for a window without one.
    CMenu* GetMenu() const;

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The mouse: while a dialog has the capture, its client area's mouse
    // messages keep coming wherever the mouse is, until ReleaseCapture (or
    // until the window system takes the capture away: WM_CAPTURECHANGED). A
    // control's capture is its dialog's, whose client area its mouse
    // messages are. SetCapture returns the window that had the capture.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Painting. A null rectangle means the whole client area.
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void Invalidate(BOOL bErase = TRUE) { InvalidateRect(nullptr, bErase); }
    // Delivers a pending paint now.
    void UpdateWindow();

    // Accessibility: shows a region of the client area that the program
    // draws itself (a chart, a picture) to assistive technology such as a
    // screen reader, as a picture with a name and a description. The first
    // call for nID makes the region; later calls change it, and a screen
    // reader that listens hears of a new name or description.
    void SetAccessibleRegion(UINT nID, LPCRECT lpRect, LPCTSTR lpszName, LPCTSTR lpszDescription);
    void SetAccessibleRegion(UINT nID, LPCRECT lpRect, std::u8string_view name,
                             std::u8string_view description);
    // Accessibility: tells a screen reader, at once and whatever has the
    // focus, what a command just did, e.g. that a press started the
    // animation and its new numbers. Only for changes the user caused, never
    // for a timer's.
    void Announce(LPCTSTR lpszText);
    void Announce(std::u8string_view text);

    // Timers: WM_TIMER every nElapse milliseconds until killed, or a call of
    // lpfnTimer instead when one is given.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
    BOOL KillTimer(UINT_PTR nIDEvent);

    BOOL DestroyWindow();

    // The CWnd attached to a window, if any.
    static CWnd* FromHandle(HWND hWnd);

    // The default handling of a message, for windows without a CWnd too.
    static LRESULT DefaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

protected:
    // The message being handled gets its default handling.
    LRESULT Default();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Routes a WM_COMMAND: this window's map chain, then, for commands with
    // code 0 and ids in the command range, the owner and the application.
    virtual BOOL RouteCommand(WPARAM wParam, LPARAM lParam);

    // The default handling of a timer message, for handlers to end with.
    void OnTimer(UINT nIDEvent);

    // WM_HELP: F1 asks the application's main window for help.
    LRESULT OnHelpInfo(WPARAM wParam, LPARAM lParam);

    // Binds this object to a window and back.
    void Attach(HWND hWnd);
    HWND Detach();

private:
    mutable std::unique_ptr<CMenu> m_pMenu;  // what GetMenu hands out
};

CWnd* AfxGetMainWnd();
BOOL ReleaseCapture();
