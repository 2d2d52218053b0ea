// The application object. A program has exactly one, with static storage; it
// registers itself when constructed, and the framework's entry point runs it.
#pragma once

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
