#include "lab/shell/CLabDlg.h"

#include <utility>

#include "lab/physics/address_fragment.h"
#include "res/lab_resource.h"

CLabDlg::CLabDlg(const lab::LabSetup& setup, CWnd* pParent)
    : CDialog(IDD_LAB_DIALOG, pParent),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_LAB_MAINFRAME)),
      m_lesson(setup.lesson),
      m_standingWaves(*this, setup.standingWaves),
      m_pulses(*this, setup.pulses) {}

CLabDlg::~CLabDlg() = default;

const MessageMap* CLabDlg::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnWmPaint<&CLabDlg::OnPaint>(),
        OnWmQueryDragIcon<&CLabDlg::OnQueryDragIcon>(),
        OnWmTimer<&CLabDlg::OnTimer>(),
        OnBnClicked<&CLabDlg::OnStartPause>(IDC_LAB_START),
        OnBnClicked<&CLabDlg::OnStep>(IDC_LAB_STEP),
        OnBnClicked<&CLabDlg::OnReset>(IDC_LAB_RESET),
        OnEnChange<&CLabDlg::OnBoxChange>(IDC_LOAD_RESISTANCE),
        OnEnChange<&CLabDlg::OnBoxChange>(IDC_LOAD_REACTANCE),
        OnEnChange<&CLabDlg::OnBoxChange>(IDC_LINE_IMPEDANCE),
        OnEnChange<&CLabDlg::OnBoxChange>(IDC_SOURCE_VOLTAGE),
        OnEnChange<&CLabDlg::OnBoxChange>(IDC_SOURCE_RESISTANCE),
        OnEnChange<&CLabDlg::OnBoxChange>(IDC_PULSE_LINE_IMPEDANCE),
        OnEnChange<&CLabDlg::OnBoxChange>(IDC_PULSE_LOAD_RESISTANCE),
        OnEnChange<&CLabDlg::OnBoxChange>(IDC_PULSE_WIDTH),
        OnCbnSelchange<&CLabDlg::OnPresetChosen>(IDC_PRESET),
        OnCbnSelchange<&CLabDlg::OnWaveformChosen>(IDC_WAVEFORM),
        OnWmHScroll<&CLabDlg::OnHScroll>(),
        OnWmLButtonDown<&CLabDlg::OnLButtonDown>(),
        OnWmMouseMove<&CLabDlg::OnMouseMove>(),
        OnWmLButtonUp<&CLabDlg::OnLButtonUp>(),
        OnWmCaptureChanged<&CLabDlg::OnCaptureChanged>(),
        OnWmKeyDown<&CLabDlg::OnKeyDown>(),
        OnCommand<&CLabDlg::OnLessonStandingWaves>(ID_LESSON_STANDING_WAVES),
        OnCommand<&CLabDlg::OnLessonPulses>(ID_LESSON_PULSES),
    };
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
    return &kMap;
}

void CLabDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BOOL CLabDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    auto* speed = static_cast<CSliderCtrl*>(GetDlgItem(IDC_LAB_SPEED));
    speed->SetRange(0, lab::kSpeedPositions - 1);
    speed->SetLineSize(1);
    speed->SetPageSize(1);
    speed->SetTicFreq(1);
    speed->SetPos(lab::PositionOf(m_speed));
    SetDlgItemText(IDC_LAB_SPEED_TEXT, lab::SpeedLabel(m_speed));
    m_standingWaves.Init();
    m_pulses.Init();
    const bool bStandingWaves = m_lesson == lab::Lesson::StandingWaves;
    m_standingWaves.Show(bStandingWaves);
    m_pulses.Show(!bStandingWaves);
    MarkOpenLesson();
    Open().Describe(false);
    // The focus goes to Start/Pause, as in the classic program: a box with
    // the focus would blink its caret, waking the program while it waits.
    GetDlgItem(IDC_LAB_START)->SetFocus();
    if (!m_sAddressIgnored.empty()) {
        SetDlgItemText(IDC_LAB_MESSAGE, m_sAddressIgnored);
        m_sAnnouncedMessage = m_sAddressIgnored;
        Say(m_sAddressIgnored);
    }
    WriteAddress();
    return FALSE;
}

void CLabDlg::FollowAddress(std::u8string sIgnored) {
    m_bFollowsAddress = true;
    m_sAddressIgnored = std::move(sIgnored);
}

void CLabDlg::WriteAddress() {
    if (!m_bFollowsAddress) {
        return;
    }
    const lab::LabSetup setup{.lesson = m_lesson,
                              .standingWaves = m_standingWaves.Wave().Setup(),
                              .pulses = m_pulses.Line().Setup()};
    AfxGetApp()->SetAddressFragment(lab::AddressFragmentOf(setup));
}

void CLabDlg::OnPaint() {
    CPaintDC dc(this);
    Open().PaintViews(dc);
}

// Shown while the minimised window is dragged.
HCURSOR CLabDlg::OnQueryDragIcon() {
    return m_hIcon;
}

void CLabDlg::RefreshViews() {
    UpdateWindow();
    const RECT area = Open().ViewsArea();
    InvalidateRect(&area, FALSE);
    CPaintDC dc(this);
    Open().PaintViews(dc);
}

void CLabDlg::Say(const std::u8string& text) {
    if (!text.empty()) {
        Announce(text);
    }
}

void CLabDlg::ShowBoxMessage() {
    const std::u8string& message = Open().BoxMessage();
    std::u8string shown;
    GetDlgItemText(IDC_LAB_MESSAGE, shown);
    if (shown != message) {
        SetDlgItemText(IDC_LAB_MESSAGE, message);
    }
    if (message != m_sAnnouncedMessage) {
        m_sAnnouncedMessage = message;
        Say(message);
    }
}

void CLabDlg::SetRunning(bool bRunning) {
    if (bRunning == m_bRunning) {
        return;
    }
    m_bRunning = bRunning;
    if (bRunning) {
        SetTimer(kTimerId, lab::kTickMilliseconds, nullptr);
    } else {
        KillTimer(kTimerId);
    }
    SetDlgItemText(IDC_LAB_START, bRunning ? "Pause" : "Start");
    GetDlgItem(IDC_LAB_STEP)->EnableWindow(!bRunning);
    Open().Describe(bRunning);
}

void CLabDlg::OnTimer(UINT nIDEvent) {
    if (nIDEvent == kTimerId && m_bRunning) {
        const bool bGoesOn = Open().Tick(m_speed);
        RefreshViews();
        Open().ShowTickReadouts();
        if (!bGoesOn) {
            SetRunning(false);
            Say(Open().RunEndAnnouncement());
        }
    }
    CDialog::OnTimer(nIDEvent);
}

void CLabDlg::OnStartPause() {
    if (!m_bRunning) {
        Open().OnStart();
    }
    SetRunning(!m_bRunning);
    RefreshViews();
    Say(Open().StartPauseAnnouncement(m_bRunning));
}

void CLabDlg::OnStep() {
    if (m_bRunning) {
        return;
    }
    const std::u8string said = Open().OnStep(m_speed);
    RefreshViews();
    Say(said);
}

void CLabDlg::OnReset() {
    if (m_lesson != lab::Lesson::Pulses) {
        return;
    }
    const std::u8string said = m_pulses.OnReset();
    RefreshViews();
    Say(said);
}

void CLabDlg::OnBoxChange() {
    Open().ReadBoxes();
    RefreshViews();
    ShowBoxMessage();
    WriteAddress();
}

void CLabDlg::OnPresetChosen() {
    const std::u8string said = m_standingWaves.OnListChosen(IDC_PRESET);
    RefreshViews();
    ShowBoxMessage();
    WriteAddress();
    if (said != m_sAnnouncedMessage) {
        Say(said);
    }
}

void CLabDlg::OnWaveformChosen() {
    m_pulses.OnListChosen(IDC_WAVEFORM);
    RefreshViews();
    ShowBoxMessage();
    WriteAddress();
}

void CLabDlg::OnHScroll(UINT, UINT, CWnd* pScrollBar) {
    if (pScrollBar == nullptr) {
        return;
    }
    const int nPos = static_cast<CSliderCtrl*>(pScrollBar)->GetPos();
    const int nID = pScrollBar->GetDlgCtrlID();
    if (nID == IDC_LAB_SPEED) {
        m_speed = lab::SpeedAtPosition(nPos);
        SetDlgItemText(IDC_LAB_SPEED_TEXT, lab::SpeedLabel(m_speed));
        return;
    }
    if (Open().OnSlider(nID, nPos)) {
        RefreshViews();
    }
}

void CLabDlg::OnLButtonDown(UINT, CPoint point) {
    if (Open().OnPress(point)) {
        m_bDragging = true;
        SetCapture();
        RefreshViews();
    }
}

void CLabDlg::OnMouseMove(UINT, CPoint point) {
    if (m_bDragging && GetCapture() == this) {
        Open().OnDrag(point);
        RefreshViews();
    }
}

void CLabDlg::OnLButtonUp(UINT, CPoint point) {
    if (m_bDragging && GetCapture() == this) {
        Open().OnDrag(point);
        m_bDragging = false;
        ReleaseCapture();
        RefreshViews();
    }
}

void CLabDlg::OnCaptureChanged(CWnd*) {
    m_bDragging = false;
}

void CLabDlg::OnKeyDown(UINT nChar, UINT, UINT) {
    if (Open().OnKey(nChar)) {
        RefreshViews();
    }
}

void CLabDlg::OnLessonStandingWaves() {
    ShowLesson(lab::Lesson::StandingWaves);
}

void CLabDlg::OnLessonPulses() {
    ShowLesson(lab::Lesson::Pulses);
}

// The other lesson's controls in place of this one's, paused, with its own
// message line, and its first box focused with its text selected.
void CLabDlg::ShowLesson(lab::Lesson lesson) {
    if (lesson == m_lesson) {
        return;
    }
    SetRunning(false);
    if (m_bDragging) {
        m_bDragging = false;
        ReleaseCapture();
    }
    const RECT oldArea = Open().ViewsArea();
    m_lesson = lesson;
    const bool bStandingWaves = lesson == lab::Lesson::StandingWaves;
    CWnd* firstBox = GetDlgItem(bStandingWaves ? IDC_LOAD_RESISTANCE : IDC_SOURCE_VOLTAGE);
    firstBox->ShowWindow(SW_SHOW);
    // As Tab would come to it: its text selected, for typing to replace.
    GotoDlgCtrl(firstBox);
    m_standingWaves.Show(bStandingWaves);
    m_pulses.Show(!bStandingWaves);
    MarkOpenLesson();
    Open().Describe(false);
    ShowBoxMessage();
    WriteAddress();
    InvalidateRect(&oldArea, TRUE);
    const RECT newArea = Open().ViewsArea();
    InvalidateRect(&newArea, TRUE);
}

void CLabDlg::MarkOpenLesson() {
    if (CMenu* menu = GetMenu()) {
        const UINT open =
            m_lesson == lab::Lesson::StandingWaves ? ID_LESSON_STANDING_WAVES : ID_LESSON_PULSES;
        menu->CheckMenuRadioItem(ID_LESSON_STANDING_WAVES, ID_LESSON_PULSES, open, MF_BYCOMMAND);
    }
}
