#include "lab/shell/CLabAboutDlg.h"

#include "res/lab_resource.h"

CLabAboutDlg::CLabAboutDlg(CWnd* pParent) : CDialog(IDD_LAB_ABOUTBOX, pParent) {}

CLabAboutDlg::~CLabAboutDlg() = default;

const MessageMap* CLabAboutDlg::GetThisMessageMap() {
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, {}};
    return &kMap;
}

void CLabAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}
