// A dialog made from a template in the resource module and run modally.
#pragma once

#include "platform/framework/CDataExchange.h"
#include "platform/framework/CWnd.h"
#include "platform/framework/resource_types.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates the window, initialises it, runs a modal loop until EndDialog,
    // then destroys the window. Returns the EndDialog result, or -1 when the
    // window could not be made. The same object can be run again.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Called once the controls exist. Returning TRUE puts the focus on the
    // first tab stop.
    virtual BOOL OnInitDialog();
    // Moves data between the controls and the members; FALSE when validation
    // failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Runs from a template in memory instead of the resource module; the
    // template must outlive DoModal.
    void InitModalIndirect(const platform::DialogTemplate* dialog) { m_pTemplate = dialog; }

    // Moves the focus to a control of this dialog as its keyboard does: an
    // edit box's whole text selected, so that typing replaces it.
    void GotoDlgCtrl(CWnd* pWndCtrl);

    UINT GetTemplateId() const { return m_nIDTemplate; }

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    const platform::DialogTemplate* m_pTemplate = nullptr;
    bool m_bEnded = false;
    int m_nModalResult = -1;
};
