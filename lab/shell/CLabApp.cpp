#include "lab/shell/CLabApp.h"

#include "lab/shell/CLabDlg.h"
#include "res/lab_resource.h"

CLabApp theApp;

CLabApp::CLabApp() : CWinApp(nullptr), m_dlgAbout(nullptr) {}

CLabApp::~CLabApp() = default;

const MessageMap* CLabApp::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnCommand<&CLabApp::OnAppAbout>(ID_LAB_ABOUT),
        OnCommand<&CWinApp::OnHelp>(ID_HELP),
    };
    static constexpr MessageMap kMap{&CWinApp::GetThisMessageMap, kEntries};
    return &kMap;
}

// The main dialog is the program: when it ends, the program ends.
BOOL CLabApp::InitInstance() {
    Enable3dControlsStatic();
    CLabDlg dlg(m_setup);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

void CLabApp::OnAppAbout() {
    m_dlgAbout.DoModal();
}
