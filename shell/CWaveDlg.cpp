// The main dialog's construction, initialisation and message map.
#include "animation/CWaveDlg.h"

#include "res/resource.h"

CWaveDlg::CWaveDlg(CWnd* pParent)
    : CDialog(IDD_WAVE_DIALOG, pParent), m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

CWaveDlg::~CWaveDlg() = default;

const MessageMap* CWaveDlg::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnWmPaint<&CWaveDlg::OnPaint>(),
        OnWmQueryDragIcon<&CWaveDlg::OnQueryDragIcon>(),
        OnBnClicked<&CWaveDlg::OnStart>(IDC_START),
        OnWmTimer<&CWaveDlg::OnTimer>(),
        OnCommand<&CWaveDlg::OnAccumulate>(ID_FILE_ACCUMULATE),
    };
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
    return &kMap;
}

void CWaveDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BOOL CWaveDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    m_bAccumulate = FALSE;
    m_rectIncident = s_rectIncidentStrip;
    m_rectReflected = s_rectReflectedStrip;
    m_rectTotal = s_rectTotalStrip;
    // Apart from the steps above: the strips, which are drawn and no
    // controls, are named for a screen reader.
    UpdateStripDescriptions();
    return TRUE;  // the focus goes to the first tab stop, the Start/Stop button
}

// Shown while the minimised window is dragged.
HCURSOR CWaveDlg::OnQueryDragIcon() {
    return m_hIcon;
}
