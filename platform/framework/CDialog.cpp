#include "platform/framework/CDialog.h"

#include "platform/backend/control_peer.h"
#include "platform/backend/dialog_peer.h"
#include "platform/core/dialog_windows.h"
#include "platform/core/message_pump.h"
#include "platform/framework/resources.h"
#include "platform/framework/win_controls.h"
#include "platform/framework/win_styles.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

const MessageMap* CDialog::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnMessage<&CDialog::HandleInitDialog>(WM_INITDIALOG),
        OnCommand<&CDialog::OnOK>(IDOK),
        OnCommand<&CDialog::OnCancel>(IDCANCEL),
    };
    static constexpr MessageMap kMap{&CWnd::GetThisMessageMap, kEntries};
    return &kMap;
}

INT_PTR CDialog::DoModal() {
    const platform::DialogTemplate* dialog =
        m_pTemplate != nullptr ? m_pTemplate : platform::FindDialogTemplate(m_nIDTemplate);
    if (dialog == nullptr || m_hWnd != nullptr) {
        return -1;
    }
    // Without a parent of its own a dialog belongs to the application's main
    // window, unless it is that window.
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (owner == this || (owner != nullptr && owner->m_hWnd == nullptr)) {
        owner = nullptr;
    }
    HWND hWnd = platform::CreateDialogWindow(
        *dialog, owner == nullptr ? nullptr : owner->m_hWnd,
        HandlesNotification(CBN_DROPDOWN) || HandlesNotification(CBN_CLOSEUP));
    if (hWnd == nullptr) {
        return -1;
    }
    Attach(hWnd);
    m_bEnded = false;
    m_nModalResult = -1;

    platform::MessagePump& pump = platform::MessagePump::Instance();
    pump.AddTopLevel(hWnd);
    pump.PushModal(hWnd);
    const bool disableOwner = owner != nullptr && owner->IsWindowEnabled();
    if (disableOwner) {
        owner->EnableWindow(FALSE);
    }

    SendMessage(WM_INITDIALOG);
    if (!m_bEnded) {
        m_hWnd->AsDialog()->Center();
        m_hWnd->Show(SW_SHOW);
        Invalidate(TRUE);
        pump.RunModalLoop(m_bEnded);
    }

    // The owner takes input again before this window goes, so that it gets
    // the activation back.
    if (disableOwner) {
        owner->EnableWindow(TRUE);
    }
    ShowWindow(SW_HIDE);
    DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = true;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    if (!OnInitDialog()) {
        return FALSE;
    }
    // The controls' styles as they are now: OnInitDialog may have hidden or
    // disabled some.
    for (const auto& control : m_hWnd->AsDialog()->Controls()) {
        const DWORD style = control->Style();
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) {
            control->SetFocus();
            break;
        }
    }
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl == nullptr || pWndCtrl->m_hWnd == nullptr ||
        pWndCtrl->m_hWnd->Parent() != m_hWnd) {
        return;
    }
    pWndCtrl->SetFocus();
    if (static_cast<platform::ControlPeer*>(pWndCtrl->m_hWnd)->Kind() ==
        platform::ControlClass::Edit) {
        pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
