// Tarvelo Lab's About box.
#pragma once

#include "platform/framework/framework.h"

class CLabAboutDlg : public CDialog {
public:
    explicit CLabAboutDlg(CWnd* pParent = nullptr);
    ~CLabAboutDlg() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
