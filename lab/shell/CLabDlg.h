// Tarvelo Lab's main dialog: both lessons in one window, the open one's
// controls shown, with the buttons, the Speed slider and the message line
// that they share, and the 85 ms tick that moves the open lesson's views.
#pragma once

#include <string>

#include "lab/physics/animation_speed.h"
#include "lab/physics/lab_setup.h"
#include "lab/shell/PulseLesson.h"
#include "lab/shell/StandingWaveLesson.h"
#include "platform/framework/framework.h"

class CLabDlg : public CDialog {
public:
    explicit CLabDlg(const lab::LabSetup& setup, CWnd* pParent = nullptr);
    ~CLabDlg() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    lab::Lesson OpenLesson() const { return m_lesson; }
    bool IsRunning() const { return m_bRunning; }
    const StandingWaveLesson& StandingWaves() const { return m_standingWaves; }
    const PulseLesson& Pulses() const { return m_pulses; }

    static constexpr UINT_PTR kTimerId = 1;

    // In a page (the web): the page's address follows the setup as it
    // changes, so that a link opens it; the message line says at the start
    // what of the address was ignored (`sIgnored`, empty for nothing).
    void FollowAddress(std::u8string sIgnored);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Message handlers.
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnTimer(UINT nIDEvent);
    void OnStartPause();
    void OnStep();
    void OnReset();
    void OnBoxChange();
    void OnPresetChosen();
    void OnWaveformChosen();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLessonStandingWaves();
    void OnLessonPulses();

private:
    LabLesson& Open() {
        return m_lesson == lab::Lesson::StandingWaves ? static_cast<LabLesson&>(m_standingWaves)
                                                      : static_cast<LabLesson&>(m_pulses);
    }
    void ShowLesson(lab::Lesson lesson);
    // The Lesson menu's bullet on the open lesson.
    void MarkOpenLesson();
    void SetRunning(bool bRunning);
    // Brings the open lesson's views up to date on the screen, after any
    // pending paint.
    void RefreshViews();
    // The message line shows what the open lesson's bad boxes take; a
    // screen reader hears each new message once.
    void ShowBoxMessage();
    void Say(const std::u8string& text);
    // The setup of both lessons and which is open, into the page's address.
    void WriteAddress();

    HICON m_hIcon;
    lab::Lesson m_lesson;
    StandingWaveLesson m_standingWaves;
    PulseLesson m_pulses;
    lab::AnimationSpeed m_speed = lab::kDefaultSpeed;
    bool m_bRunning = false;
    bool m_bDragging = false;
    std::u8string m_sAnnouncedMessage;
    bool m_bFollowsAddress = false;
    std::u8string m_sAddressIgnored;
};
