#include "lab/shell/CLabApp.h"

#include <optional>
#include <string>

#include "lab/physics/address_fragment.h"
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

// The main dialog is the program: when it ends, the program ends. In a page
// the address gives the setup, as the command line does on the desktop.
BOOL CLabApp::InitInstance() {
    Enable3dControlsStatic();
    const std::optional<std::string> fragment = GetAddressFragment();
    lab::FragmentReading address;
    if (fragment) {
        address = lab::ReadAddressFragment(*fragment);
        m_setup = address.setup;
    }
    CLabDlg dlg(m_setup);
    if (fragment) {
        dlg.FollowAddress(address.sMessage);
    }
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

void CLabApp::OnAppAbout() {
    m_dlgAbout.DoModal();
}
