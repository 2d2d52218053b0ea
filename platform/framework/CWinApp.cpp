#include "platform/framework/CWinApp.h"

#include <filesystem>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/window_peer.h"
#include "platform/core/help.h"
#include "platform/core/icon.h"
#include "platform/core/message_box.h"
#include "platform/core/message_pump.h"
#include "platform/core/utf8.h"
#include "platform/framework/CDialog.h"

namespace {

CWinApp*& CurrentApp() {
    static CWinApp* app = nullptr;
    return app;
}

std::string ProgramName() {
    const std::filesystem::path file = platform::TheBackend().ProgramFile();
    return file.empty() ? "program" : file.stem().string();
}

// The template id of the dialog that has the focus: the innermost one running.
UINT FocusedDialogTemplate() {
    const auto& modal = platform::MessagePump::Instance().ModalDialogs();
    if (modal.empty()) {
        return 0;
    }
    const auto* dialog = dynamic_cast<const CDialog*>(modal.back()->Attached());
    return dialog == nullptr ? 0 : dialog->GetTemplateId();
}

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_strAppName(lpszAppName != nullptr ? lpszAppName : ProgramName()),
      m_pPreviousApp(CurrentApp()) {
    CurrentApp() = this;
}

CWinApp::~CWinApp() {
    if (CurrentApp() == this) {
        CurrentApp() = m_pPreviousApp;
    }
}

CWinApp* AfxGetApp() {
    return CurrentApp();
}

const MessageMap* CWinApp::GetThisMessageMap() {
    static constexpr MessageMap kMap{&CCmdTarget::GetThisMessageMap, {}};
    return &kMap;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    platform::MessagePump::Instance().RunUntil(
        [this] { return m_pMainWnd == nullptr || m_pMainWnd->m_hWnd == nullptr; });
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return 0;
}

std::optional<std::string> CWinApp::GetAddressFragment() const {
    return platform::TheBackend().AddressFragment();
}

BOOL CWinApp::SetAddressFragment(std::string_view fragment) {
    return platform::TheBackend().SetAddressFragment(fragment) ? TRUE : FALSE;
}

BOOL CWinApp::Enable3dControlsStatic() {
    platform::TheBackend().ApplyClassicLook();
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return platform::LoadIconResource(static_cast<int>(nIDResource));
}

void CWinApp::OnHelp() {
    const DWORD topic = HID_BASE_RESOURCE + FocusedDialogTemplate();
    const std::filesystem::path file = platform::HelpFile();
    const auto failed = [] { AfxMessageBox("Failed to launch help."); };
    if (file.empty() || !platform::LaunchHelp(file, topic, failed)) {
        failed();
    }
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType) {
    const std::string text = platform::Windows1252ToUtf8(lpszText == nullptr ? "" : lpszText);
    return AfxMessageBox(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()), nType);
}

int AfxMessageBox(std::u8string_view text, UINT) {
    // The box belongs to the dialog that takes input now, the innermost one
    // running, so that nothing else takes input while it is open.
    const auto& modal = platform::MessagePump::Instance().ModalDialogs();
    CWnd* main = AfxGetMainWnd();
    HWND owner = !modal.empty() ? modal.back() : main == nullptr ? nullptr : main->m_hWnd;
    CWinApp* app = AfxGetApp();
    return platform::ShowMessageBox(
        owner,
        platform::ToWellFormedUtf8(
            std::string_view(reinterpret_cast<const char*>(text.data()), text.size())),
        platform::Windows1252ToUtf8(app == nullptr ? "" : app->m_strAppName));
}
