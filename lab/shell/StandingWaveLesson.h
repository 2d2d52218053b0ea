// Lesson 1, standing waves: the R, X and Z0 boxes and the preset list, the
// cursor's slider, the waves (which take the cursor by mouse and keys), the
// Smith chart and the phasors, and the readouts of the load and the cursor.
#pragma once

#include "lab/physics/standing_wave.h"
#include "lab/physics/standing_wave_readouts.h"
#include "lab/physics/standing_wave_setup.h"
#include "lab/shell/LabLesson.h"
#include "lab/views/phasors_view.h"
#include "lab/views/smith_chart_view.h"
#include "lab/views/waves_view.h"

class StandingWaveLesson final : public LabLesson {
public:
    // The views' places in client pixels, as the template's drawn areas.
    static constexpr POINT kWavesAt{9, 117};
    static constexpr POINT kSmithChartAt{456, 117};
    static constexpr POINT kPhasorsAt{726, 117};
    static constexpr int kDefaultCursor = 0;

    StandingWaveLesson(CDialog& dialog, const lab::StandingWaveSetup& setup);

    const lab::StandingWave& Wave() const { return m_wave; }
    int Cursor() const { return m_nCursor; }
    double Phase() const { return m_dPhase; }

    void Init() override;
    void Show(bool bShow) override;
    RECT ViewsArea() const override;
    void PaintViews(CPaintDC& dc) override;

    bool HasBox(int nID) const override;
    void ReadBoxes() override;
    const std::u8string& BoxMessage() const override { return m_sMessage; }

    std::u8string OnListChosen(int nID) override;
    bool OnSlider(int nID, int nPos) override;

    void OnStart() override {}
    bool Tick(lab::AnimationSpeed speed) override;
    std::u8string StartPauseAnnouncement(bool bRunning) const override;
    std::u8string RunEndAnnouncement() const override { return {}; }
    std::u8string OnStep(lab::AnimationSpeed speed) override;
    std::u8string OnReset() override { return {}; }
    void Describe(bool bRunning) override;
    void ShowTickReadouts() override {}

    bool OnPress(POINT point) override;
    void OnDrag(POINT point) override;
    bool OnKey(UINT nChar) override;

private:
    void SetCursor(int nCursor);
    void ShowPreset();

    lab::StandingWave m_wave;
    int m_nCursor = kDefaultCursor;
    double m_dPhase = 0.0;
    bool m_bRunning = false;
    // While the program fills the boxes, their changes are its own.
    bool m_bFilling = true;
    std::u8string m_sMessage;
    lab::WavesView m_waves;
    lab::SmithChartView m_smithChart;
    lab::PhasorsView m_phasors;
};
