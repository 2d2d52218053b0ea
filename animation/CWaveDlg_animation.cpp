// The Start/Stop button, the tick and the Accumulate command.
#include <string>

#include "animation/CWaveDlg.h"
#include "animation/wave_state.h"
#include "model/line_parameters.h"
#include "model/press_announcements.h"
#include "model/readout_format.h"
#include "res/resource.h"

void CWaveDlg::OnStart() {
    CWnd* pLoadImpedance = GetDlgItem(IDC_LOAD_IMPEDANCE);
    CWnd* pZl = GetDlgItem(IDC_ZL_VALUE);
    CWnd* pGamma = GetDlgItem(IDC_GAMMA_VALUE);
    CWnd* pVmin = GetDlgItem(IDC_VMIN_VALUE);
    CWnd* pVmax = GetDlgItem(IDC_VMAX_VALUE);
    CWnd* pStart = GetDlgItem(IDC_START);

    // Only the first LOAD_TEXT_MAX characters of the box count.
    char szLoadImpedance[LOAD_TEXT_MAX + 1];
    pLoadImpedance->GetWindowText(szLoadImpedance, LOAD_TEXT_MAX + 1);
    // The caption says whether the animation runs; read it before anything
    // is written.
    std::string strCaption;
    pStart->GetWindowText(strCaption);

    const LineParameters line = ComputeLineParameters(ParseLoadImpedance(szLoadImpedance));
    pZl->SetWindowText(ZlReadoutText(szLoadImpedance).c_str());
    g_dGamma = line.dGamma;
    pGamma->SetWindowText(FormatReadout(g_dGamma).c_str());
    pVmin->SetWindowText(FormatReadout(line.dVmin).c_str());
    pVmax->SetWindowText(FormatReadout(line.dVmax).c_str());

    const StripState previous = m_runState;
    if (strCaption == "Start") {
        SetTimer(TIMER_TICK, TICK_PERIOD_MS, nullptr);
        pStart->SetWindowText("Stop");
        // The next paint shows empty strips for the ticks to draw into.
        InvalidateRect(nullptr, TRUE);
        m_runState = StripState::Running;
    } else if (strCaption == "Stop") {
        KillTimer(TIMER_TICK);
        pStart->SetWindowText("Start");
        g_nFrame = 0;  // the last frame stays on screen, frozen
        m_runState = StripState::Stopped;
    }

    // Last, and apart from the steps above: the strips' descriptions follow
    // the new numbers and run state, and a screen reader says what the
    // press did.
    UpdateStripDescriptions();
    if (m_runState != previous) {
        Announce(AnnounceStartStop(m_runState == StripState::Running, line).c_str());
    }
}

void CWaveDlg::OnTimer(UINT nIDEvent) {
    if (g_nFrame > LAST_FRAME - 1) {
        EraseLastFrame();
        g_nFrame = 1;
    } else {
        ++g_nFrame;
        // The paint context of DrawFrame reaches only the invalid area, so
        // all of it is made invalid first, without erasing anything.
        InvalidateRect(nullptr, FALSE);
        DrawFrame();
    }
    CDialog::OnTimer(nIDEvent);
}

void CWaveDlg::OnAccumulate() {
    m_bAccumulate = m_bAccumulate ? FALSE : TRUE;
    // Empty strips: in accumulate mode the envelope builds up again from nothing.
    InvalidateRect(nullptr, TRUE);

    // Last, and apart from the steps above: the total strip's description
    // tells of the mode, and a screen reader says which way it went.
    UpdateStripDescriptions();
    Announce(AnnounceAccumulate(m_bAccumulate != FALSE).c_str());
}
