// Lesson 2, pulses and reflections: the Vg, Rg, Z0, RL and pulse width boxes
// and the waveform list, Reset, the Time and Probe position sliders, the
// line, the bounce diagram and the probe's plot (which take the probe and
// the time by mouse), and the readouts of the line, the time and the probe.
#pragma once

#include "lab/physics/pulse_clock.h"
#include "lab/physics/pulse_line.h"
#include "lab/physics/pulse_setup.h"
#include "lab/shell/LabLesson.h"
#include "lab/views/bounce_diagram_view.h"
#include "lab/views/probe_plot_view.h"
#include "lab/views/pulse_line_view.h"

class PulseLesson final : public LabLesson {
public:
    // The views' places in client pixels, as the template's drawn areas.
    static constexpr POINT kLineAt{9, 117};
    static constexpr POINT kProbePlotAt{9, 237};
    static constexpr POINT kBounceDiagramAt{456, 117};
    static constexpr int kDefaultProbe = 20;  // at the load

    PulseLesson(CDialog& dialog, const lab::PulseSetup& setup);

    const lab::PulseLine& Line() const { return m_line; }
    int TimeStep() const { return m_clock.TimeStep(); }
    int Probe() const { return m_nProbe; }

    void Init() override;
    void Show(bool bShow) override;
    RECT ViewsArea() const override;
    void PaintViews(CPaintDC& dc) override;

    bool HasBox(int nID) const override;
    void ReadBoxes() override;
    const std::u8string& BoxMessage() const override { return m_sMessage; }

    std::u8string OnListChosen(int nID) override;
    bool OnSlider(int nID, int nPos) override;

    void OnStart() override;
    bool Tick(lab::AnimationSpeed speed) override;
    std::u8string StartPauseAnnouncement(bool bRunning) const override;
    std::u8string RunEndAnnouncement() const override;
    std::u8string OnStep(lab::AnimationSpeed speed) override;
    std::u8string OnReset() override;
    void Describe(bool bRunning) override;
    void ShowTickReadouts() override;

    bool OnPress(POINT point) override;
    void OnDrag(POINT point) override;
    bool OnKey(UINT) override { return false; }

private:
    enum class Dragged { Nothing, Line, BounceDiagram, ProbePlot };

    lab::Waveform ChosenWaveform() const;
    void SetTimeStep(int nTimeStep);
    void SetProbe(int nProbe);
    void TimeMoved();
    void ViewsAtTime();
    void ShowTimeSlider();
    void ShowReadouts();

    lab::PulseLine m_line;
    lab::PulseClock m_clock;
    int m_nProbe = kDefaultProbe;
    bool m_bFilling = true;
    Dragged m_dragged = Dragged::Nothing;
    std::u8string m_sMessage;
    lab::PulseLineView m_lineView;
    lab::BounceDiagramView m_bounceDiagram;
    lab::ProbePlotView m_probePlot;
};
