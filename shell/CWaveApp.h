// The application: it runs the main dialog and owns the About box.
#pragma once

#include "platform/framework/framework.h"
#include "shell/CAboutDlg.h"

class CWaveApp : public CWinApp {
public:
    CWaveApp();
    ~CWaveApp() override;

    BOOL InitInstance() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    void OnAppAbout();

    CAboutDlg m_dlgAbout;
};

extern CWaveApp theApp;
