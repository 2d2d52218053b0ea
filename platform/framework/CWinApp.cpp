#include "platform/framework/CWinApp.h"

#include <filesystem>
#include <string>

#include "platform/backend/desktop_services.h"
#include "platform/backend/window_peer.h"
#include "platform/core/icon.h"
#include "platform/core/message_box.h"
#include "platform/core/message_pump.h"
#include "platform/framework/CDialog.h"

namespace {

CWinApp*& CurrentApp() {
    static CWinApp* app = nullptr;
    return app;
}

std::string ProgramName() {
    const std::filesystem::path file = platform::ProgramFile();
    return file.empty() ? "program" : file.stem().string();
}

// The help is an HTML page named after the program. An installed program
// <prefix>/bin/<name> keeps it with its data, in <prefix>/share/<name>/; in a
// build tree it lies beside the program. Both places come from the program's
// own file only, never from the environment or the working directory, so
// that nothing outside the installation chooses what F1 opens. Empty when
// neither holds the page.
std::filesystem::path HelpFile() {
    const std::filesystem::path program = platform::ProgramFile();
    if (program.empty()) {
        return {};
    }
    const std::filesystem::path name = program.stem();
    const std::filesystem::path page = std::filesystem::path(name).concat(".html");
    const std::filesystem::path directory = program.parent_path();
    for (const std::filesystem::path& file :
         {directory.parent_path() / "share" / name / page, directory / page}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return {};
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

BOOL CWinApp::Enable3dControlsStatic() {
    platform::ApplyClassicLook();
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return platform::LoadIconResource(static_cast<int>(nIDResource));
}

void CWinApp::OnHelp() {
    const DWORD topic = HID_BASE_RESOURCE + FocusedDialogTemplate();
    const std::filesystem::path file = HelpFile();
    if (file.empty() || !platform::LaunchHelp(file, topic)) {
        AfxMessageBox("Failed to launch help.");
    }
}

int AfxMessageBox(LPCTSTR lpszText, UINT) {
    // The box belongs to the dialog that takes input now, the innermost one
    // running, so that nothing else takes input while it is open.
    const auto& modal = platform::MessagePump::Instance().ModalDialogs();
    CWnd* main = AfxGetMainWnd();
    HWND owner = !modal.empty() ? modal.back() : main == nullptr ? nullptr : main->m_hWnd;
    CWinApp* app = AfxGetApp();
    return platform::ShowMessageBox(owner, lpszText == nullptr ? "" : lpszText,
                                    app == nullptr ? "" : app->m_strAppName);
}
