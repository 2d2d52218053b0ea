#include "shell/CWaveApp.h"

#include "animation/CWaveDlg.h"
#include "res/resource.h"

CWaveApp theApp;

CWaveApp::CWaveApp() : CWinApp(nullptr), m_dlgAbout(nullptr) {}

CWaveApp::~CWaveApp() = default;

const MessageMap* CWaveApp::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnCommand<&CWaveApp::OnAppAbout>(ID_FILE_ABOUT),
        OnCommand<&CWinApp::OnHelp>(ID_HELP),
    };
    static constexpr MessageMap kMap{&CWinApp::GetThisMessageMap, kEntries};
    return &kMap;
}

// The main dialog is the program: when it ends, the program ends.
BOOL CWaveApp::InitInstance() {
    Enable3dControlsStatic();
    CWaveDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    return FALSE;
}

void CWaveApp::OnAppAbout() {
    m_dlgAbout.DoModal();
}
