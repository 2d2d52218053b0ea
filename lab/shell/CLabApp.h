// Tarvelo Lab's application: it runs the main dialog with the setup it was
// started with (the command line's, or the defaults), and owns the About box.
#pragma once

#include "lab/physics/lab_setup.h"
#include "lab/shell/CLabAboutDlg.h"
#include "platform/framework/framework.h"

class CLabApp : public CWinApp {
public:
    CLabApp();
    ~CLabApp() override;

    BOOL InitInstance() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    void OnAppAbout();

    // What the main dialog opens with; set before the program runs.
    lab::LabSetup m_setup;
    CLabAboutDlg m_dlgAbout;
};

extern CLabApp theApp;
