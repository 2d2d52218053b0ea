#include "platform/framework/CWnd.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/backend/dialog_peer.h"
#include "platform/core/control_messages.h"
#include "platform/core/device_context.h"
#include "platform/core/dialog_windows.h"
#include "platform/core/message_pump.h"
#include "platform/framework/CMenu.h"
#include "platform/framework/CWinApp.h"

namespace {

// The messages being handled, innermost last, so that Default() knows which
// message it stands for.
struct CurrentMessage {
    const CWnd* wnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::vector<CurrentMessage>& CurrentMessages() {
    static std::vector<CurrentMessage> stack;
    return stack;
}

class CurrentMessageScope {
public:
    explicit CurrentMessageScope(const CurrentMessage& m) { CurrentMessages().push_back(m); }
    ~CurrentMessageScope() { CurrentMessages().pop_back(); }
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;
};

}  // namespace

CWnd::~CWnd() {
    Detach();
}

void CWnd::Attach(HWND hWnd) {
    m_hWnd = hWnd;
    if (hWnd != nullptr) {
        hWnd->Attach(this);
    }
}

HWND CWnd::Detach() {
    HWND hWnd = std::exchange(m_hWnd, nullptr);
    if (hWnd != nullptr && hWnd->Attached() == this) {
        hWnd->Attach(nullptr);
    }
    return hWnd;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    return hWnd == nullptr ? nullptr : hWnd->Attached();
}

const MessageMap* CWnd::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnMessage<&CWnd::OnHelpInfo>(WM_HELP),
    };
    static constexpr MessageMap kMap{&CCmdTarget::GetThisMessageMap, kEntries};
    return &kMap;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    if (m_hWnd == nullptr || m_hWnd->AsDialog() == nullptr) {
        return nullptr;
    }
    return FromHandle(m_hWnd->AsDialog()->FindControl(nID));
}

CMenu* CWnd::GetMenu() const {
    if (m_hWnd == nullptr || m_hWnd->AsDialog() == nullptr || !m_hWnd->AsDialog()->HasMenu()) {
        return nullptr;
    }
    if (m_pMenu == nullptr) {
        m_pMenu = std::make_unique<CMenu>();
    }
    m_pMenu->m_hWnd = m_hWnd;
    return m_pMenu.get();
}

int CWnd::GetDlgCtrlID() const {
    return m_hWnd == nullptr ? 0 : m_hWnd->ControlId();
}

DWORD CWnd::GetStyle() const {
    return m_hWnd == nullptr ? 0 : m_hWnd->Style();
}

BOOL CWnd::IsIconic() const {
    return m_hWnd != nullptr && m_hWnd->AsDialog() != nullptr && m_hWnd->AsDialog()->IsIconic()
               ? TRUE
               : FALSE;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_hWnd != nullptr && m_hWnd->IsEnabled() ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    const BOOL wasDisabled = m_hWnd->IsEnabled() ? FALSE : TRUE;
    m_hWnd->SetEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowVisible() const {
    return m_hWnd != nullptr && m_hWnd->IsVisible() ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    const BOOL wasVisible = IsWindowVisible();
    m_hWnd->Show(nCmdShow);
    return wasVisible;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect == nullptr) {
        return;
    }
    const SIZE size = m_hWnd == nullptr ? SIZE{0, 0} : m_hWnd->ClientSize();
    *lpRect = RECT{0, 0, size.cx, size.cy};
}

CWnd* CWnd::SetFocus() {
    CWnd* previous = GetFocus();
    if (m_hWnd != nullptr) {
        m_hWnd->SetFocus();
    }
    return previous;
}

CWnd* CWnd::GetFocus() {
    // Only the innermost running dialog takes input.
    const auto& dialogs = platform::MessagePump::Instance().ModalDialogs();
    if (dialogs.empty()) {
        return nullptr;
    }
    platform::DialogPeer& dialog = dialogs.back()->Dialog();
    if (platform::ControlPeer* focused = dialog.FocusedControl()) {
        return FromHandle(focused);
    }
    return dialog.HasFocus() ? FromHandle(&dialog) : nullptr;
}

CWnd* CWnd::GetOwner() const {
    if (m_hWnd == nullptr) {
        return nullptr;
    }
    platform::DialogPeer* dialog = m_hWnd->AsDialog();
    return FromHandle(dialog != nullptr ? dialog->Owner() : m_hWnd->Parent());
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_hWnd == nullptr) {
        return 0;
    }
    CurrentMessageScope scope({this, message, wParam, lParam});
    return WindowProc(message, wParam, lParam);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    if (m_hWnd == nullptr) {
        return;
    }
    if (platform::DialogPeer* dialog = m_hWnd->AsDialog()) {
        dialog->Surface().Invalidate(lpRect, bErase != FALSE);
    }
}

void CWnd::UpdateWindow() {
    if (m_hWnd == nullptr) {
        return;
    }
    if (platform::DialogPeer* dialog = m_hWnd->AsDialog();
        dialog != nullptr && dialog->Surface().NeedsPaint()) {
        SendMessage(WM_PAINT);
    }
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return platform::MessagePump::Instance().SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return m_hWnd != nullptr && platform::MessagePump::Instance().KillTimer(m_hWnd, nIDEvent)
               ? TRUE
               : FALSE;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr || m_hWnd->Parent() != nullptr) {
        return FALSE;  // controls go away with their dialog
    }
    SendMessage(WM_DESTROY);
    HWND hWnd = Detach();
    platform::MessagePump::Instance().RemoveWindow(hWnd);
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
    platform::DestroyDialogWindow(hWnd);
    return TRUE;
}

LRESULT CWnd::Default() {
    const std::vector<CurrentMessage>& stack = CurrentMessages();
    if (stack.empty() || stack.back().wnd != this) {
        return 0;
    }
    const CurrentMessage m = stack.back();
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        return RouteCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
    }
    LRESULT result = 0;
    if (DispatchToMap(message, wParam, lParam, result)) {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::RouteCommand(WPARAM wParam, LPARAM) {
    const UINT id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (OnCmdMsg(id, code)) {
        return TRUE;
    }
    if (code != 0 || id < ID_COMMAND_FIRST || id > ID_COMMAND_LAST) {
        return FALSE;
    }
    if (CWnd* owner = GetOwner(); owner != nullptr && owner != this && owner->OnCmdMsg(id, code)) {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, code) ? TRUE : FALSE;
}

void CWnd::OnTimer(UINT) {
    Default();
}

LRESULT CWnd::OnHelpInfo(WPARAM, LPARAM) {
    if (m_hWnd != nullptr && m_hWnd->Parent() == nullptr) {
        if (CWnd* main = AfxGetMainWnd()) {
            main->SendMessage(WM_COMMAND, ID_HELP);
            return TRUE;
        }
    }
    return Default();
}

LRESULT CWnd::DefaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hWnd == nullptr) {
        return 0;
    }
    switch (message) {
        case WM_PAINT:
            // Validates the window, erasing first if that was asked for.
            if (platform::DialogPeer* dialog = hWnd->AsDialog()) {
                dialog->Surface().BeginPaint(nullptr);
            }
            return 0;
        case WM_ICONERASEBKGND:
            if (HDC dc = reinterpret_cast<HDC>(wParam)) {
                dc->FillClip(COLOR_DIALOG_FACE);
                dc->Flush();
            }
            return 1;
        case WM_SETICON:
            if (platform::DialogPeer* dialog = hWnd->AsDialog()) {
                return reinterpret_cast<LRESULT>(
                    dialog->SetIcon(reinterpret_cast<HICON>(lParam), wParam == ICON_BIG));
            }
            return 0;
        case WM_GETICON:
            if (platform::DialogPeer* dialog = hWnd->AsDialog()) {
                return reinterpret_cast<LRESULT>(dialog->Icon(wParam == ICON_BIG));
            }
            return 0;
        case WM_CLOSE:
            // Closing a dialog is cancelling it.
            if (hWnd->Parent() == nullptr) {
                platform::SendMessageTo(hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }
            return 0;
        default:
            // A control's own messages: a slider's, a list's.
            if (hWnd->Parent() != nullptr) {
                return platform::HandleControlMessage(*static_cast<platform::ControlPeer*>(hWnd),
                                                      message, wParam, lParam)
                    .value_or(0);
            }
            return 0;
    }
}

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app == nullptr ? nullptr : app->m_pMainWnd;
}
