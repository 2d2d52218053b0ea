// The application object. A program has exactly one, with static storage; it
// registers itself when constructed, and the framework's entry point runs it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/CCmdTarget.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    // Without a name the application is named after its program file.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Returning FALSE ends the program through ExitInstance, without a message
    // loop of its own.
    virtual BOOL InitInstance();
    // Runs the message loop while the main window exists, then ExitInstance.
    virtual int Run();
    // The program's exit status.
    virtual int ExitInstance();

    // Turns on the classic three-dimensional look for dialogs and controls.
    BOOL Enable3dControlsStatic();
    HICON LoadIcon(UINT nIDResource) const;

    // Opens the program's help page (<prefix>/share/<name>/<name>.html for
    // <prefix>/bin/<name>, or <name>.html beside the program) for the dialog
    // that has the focus, or tells the user that it could not.
    void OnHelp();

    // Where the program runs in a page (the web), the fragment of the page's
    // address without "#", as the page was opened: a program's state to start
    // from. None on the desktop, whose programs have a command line.
    std::optional<std::string> GetAddressFragment() const;
    // Puts the program's state in the page's address, in place of the
    // fragment there, so that a link to the page opens it. FALSE where the
    // program has no page.
    BOOL SetAddressFragment(std::string_view fragment);

    CWnd* m_pMainWnd = nullptr;
    std::string m_strAppName;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
    CWinApp* m_pPreviousApp;
};

CWinApp* AfxGetApp();

// Shows a message box owned by the dialog that takes input, else the main
// window; returns the button chosen. The text is Windows-1252, or Unicode.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK);
int AfxMessageBox(std::u8string_view text, UINT nType = MB_OK);
