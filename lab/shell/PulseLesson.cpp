#include "lab/shell/PulseLesson.h"

#include <algorithm>

#include "lab/physics/pulse_announcements.h"
#include "lab/physics/pulse_boxes.h"
#include "lab/physics/pulse_descriptions.h"
#include "lab/physics/pulse_grid.h"
#include "lab/physics/pulse_readouts.h"
#include "res/lab_resource.h"

namespace {

std::u8string BoxText(const CDialog& dialog, int nID) {
    std::u8string text;
    dialog.GetDlgItemText(nID, text);
    return text;
}

CSliderCtrl& Slider(const CDialog& dialog, int nID) {
    return *static_cast<CSliderCtrl*>(dialog.GetDlgItem(nID));
}

}  // namespace

PulseLesson::PulseLesson(CDialog& dialog, const lab::PulseSetup& setup)
    : LabLesson(dialog),
      m_line(setup),
      m_lineView(m_line, 0, kDefaultProbe),
      m_bounceDiagram(m_line, 0, kDefaultProbe),
      m_probePlot(m_line, 0, kDefaultProbe) {}

void PulseLesson::Init() {
    const lab::PulseBoxTexts texts = lab::PulseBoxTextsOf(m_line.Setup());
    Dialog().SetDlgItemText(IDC_SOURCE_VOLTAGE, texts.sSourceVoltage);
    Dialog().SetDlgItemText(IDC_SOURCE_RESISTANCE, texts.sSourceResistance);
    Dialog().SetDlgItemText(IDC_PULSE_LINE_IMPEDANCE, texts.sLineImpedance);
    Dialog().SetDlgItemText(IDC_PULSE_LOAD_RESISTANCE, texts.sLoadResistance);
    Dialog().SetDlgItemText(IDC_PULSE_WIDTH, texts.sPulseWidth);
    auto* waveforms = static_cast<CComboBox*>(Dialog().GetDlgItem(IDC_WAVEFORM));
    const auto all = lab::AllWaveforms();
    for (const lab::Waveform waveform : all) {
        waveforms->AddString(lab::WaveformListText(waveform));
    }
    waveforms->SetCurSel(
        static_cast<int>(std::find(all.begin(), all.end(), m_line.Setup().waveform) - all.begin()));
    CSliderCtrl& time = Slider(Dialog(), IDC_TIME);
    time.SetRange(0, lab::kLastTimeStep);
    time.SetLineSize(1);
    time.SetPageSize(lab::kStepsPerDelay / 4);
    time.SetPos(0);
    CSliderCtrl& probe = Slider(Dialog(), IDC_PROBE);
    probe.SetRange(0, lab::kLinePositions);
    probe.SetLineSize(1);
    probe.SetPageSize(5);
    probe.SetTicFreq(5);
    probe.SetPos(m_nProbe);
    // The boxes' changes are the user's from here on.
    m_bFilling = false;
    ReadBoxes();
}

void PulseLesson::Show(bool bShow) {
    ShowControls(IDC_SOURCE_VOLTAGE, IDC_PROBE_VOLTAGE_VALUE, bShow);
    ShowControls(IDC_PULSE_LABEL_FIRST, IDC_PULSE_LABEL_LAST, bShow);
    ShowControls(IDC_LAB_RESET, IDC_LAB_RESET, bShow);
}

RECT PulseLesson::ViewsArea() const {
    return RECT{kLineAt.x, kLineAt.y, kBounceDiagramAt.x + lab::BounceDiagramView::kSize.cx,
                kProbePlotAt.y + lab::ProbePlotView::kSize.cy};
}

void PulseLesson::PaintViews(CPaintDC& dc) {
    m_lineView.Paint(dc, kLineAt);
    m_bounceDiagram.Paint(dc, kBounceDiagramAt);
    m_probePlot.Paint(dc, kProbePlotAt);
}

bool PulseLesson::HasBox(int nID) const {
    return nID >= IDC_SOURCE_VOLTAGE && nID <= IDC_PULSE_WIDTH;
}

lab::Waveform PulseLesson::ChosenWaveform() const {
    const int nChosen = static_cast<CComboBox*>(Dialog().GetDlgItem(IDC_WAVEFORM))->GetCurSel();
    const auto all = lab::AllWaveforms();
    return nChosen >= 0 && nChosen < static_cast<int>(all.size())
               ? all[static_cast<std::size_t>(nChosen)]
               : m_line.Setup().waveform;
}

// Every box valid: the new setup takes effect at once, at the same time and
// probe. Otherwise the last valid setup stays.
void PulseLesson::ReadBoxes() {
    if (m_bFilling) {
        return;
    }
    const lab::BoxesReading<lab::PulseSetup> reading =
        lab::ReadPulseBoxes({.sSourceVoltage = BoxText(Dialog(), IDC_SOURCE_VOLTAGE),
                             .sSourceResistance = BoxText(Dialog(), IDC_SOURCE_RESISTANCE),
                             .sLineImpedance = BoxText(Dialog(), IDC_PULSE_LINE_IMPEDANCE),
                             .sLoadResistance = BoxText(Dialog(), IDC_PULSE_LOAD_RESISTANCE),
                             .sPulseWidth = BoxText(Dialog(), IDC_PULSE_WIDTH)},
                            ChosenWaveform());
    m_sMessage = reading.sMessage;
    if (!reading.setup || *reading.setup == m_line.Setup()) {
        return;
    }
    m_line = lab::PulseLine(*reading.setup);
    m_lineView.SetLine(m_line);
    m_bounceDiagram.SetLine(m_line);
    m_probePlot.SetLine(m_line);
    Describe(false);
}

std::u8string PulseLesson::OnListChosen(int nID) {
    if (nID == IDC_WAVEFORM) {
        ReadBoxes();
    }
    return {};
}

bool PulseLesson::OnSlider(int nID, int nPos) {
    if (nID == IDC_TIME) {
        SetTimeStep(nPos);
        return true;
    }
    if (nID == IDC_PROBE) {
        SetProbe(nPos);
        return true;
    }
    return false;
}

void PulseLesson::SetTimeStep(int nTimeStep) {
    m_clock.SetTimeStep(nTimeStep);
    TimeMoved();
    Describe(false);
}

void PulseLesson::SetProbe(int nProbe) {
    nProbe = std::clamp(nProbe, 0, lab::kLinePositions);
    CSliderCtrl& slider = Slider(Dialog(), IDC_PROBE);
    if (slider.GetPos() != nProbe) {
        slider.SetPos(nProbe);
    }
    if (nProbe == m_nProbe) {
        return;
    }
    m_nProbe = nProbe;
    m_lineView.SetProbe(nProbe);
    m_bounceDiagram.SetProbe(nProbe);
    m_probePlot.SetProbe(nProbe);
    Describe(false);
}

// The views and the Time slider at the clock's time.
void PulseLesson::TimeMoved() {
    ViewsAtTime();
    ShowTimeSlider();
}

void PulseLesson::ViewsAtTime() {
    const int nTimeStep = m_clock.TimeStep();
    m_lineView.SetTimeStep(nTimeStep);
    m_bounceDiagram.SetTimeStep(nTimeStep);
    m_probePlot.SetTimeStep(nTimeStep);
}

void PulseLesson::ShowTimeSlider() {
    CSliderCtrl& slider = Slider(Dialog(), IDC_TIME);
    if (slider.GetPos() != m_clock.TimeStep()) {
        slider.SetPos(m_clock.TimeStep());
    }
}

// A run that has ended starts again from time 0.
void PulseLesson::OnStart() {
    if (m_clock.AtEnd()) {
        m_clock.Reset();
        TimeMoved();
    }
}

bool PulseLesson::Tick(lab::AnimationSpeed speed) {
    if (m_clock.Tick(speed)) {
        ViewsAtTime();
    }
    return !m_clock.AtEnd();
}

std::u8string PulseLesson::StartPauseAnnouncement(bool bRunning) const {
    return lab::AnnounceRunPause(bRunning, m_line, m_nProbe, m_clock.TimeStep());
}

std::u8string PulseLesson::RunEndAnnouncement() const {
    return lab::AnnounceRunEnd(m_line, m_nProbe);
}

std::u8string PulseLesson::OnStep(lab::AnimationSpeed) {
    if (m_clock.Step()) {
        TimeMoved();
        Describe(false);
    }
    return lab::AnnounceTimeStep(m_line, m_nProbe, m_clock.TimeStep());
}

std::u8string PulseLesson::OnReset() {
    m_clock.Reset();
    TimeMoved();
    Describe(false);
    return lab::AnnounceReset(m_line, m_nProbe);
}

// While it runs, the Time slider, the time and the probe's voltage are shown
// every quarter of a delay, as a meter refreshes: a control that changed
// every tick would cost an event to assistive technology each time, more
// than lesson 1's whole tick. A pause, the end and every other change show
// them exactly; the views follow every step.
void PulseLesson::ShowTickReadouts() {
    constexpr int kStepsBetweenReadouts = lab::kStepsPerDelay / 4;
    if (m_clock.TimeStep() % kStepsBetweenReadouts == 0) {
        ShowTimeSlider();
        ShowReadouts();
    }
}

void PulseLesson::ShowReadouts() {
    const lab::PulseReadouts readouts = lab::ReadPulseLine(m_line, m_nProbe, m_clock.TimeStep());
    SetText(IDC_SOURCE_GAMMA_VALUE, readouts.sSourceGamma);
    SetText(IDC_LOAD_GAMMA_VALUE, readouts.sLoadGamma);
    SetText(IDC_FIRST_WAVE_VALUE, readouts.sFirstWave);
    SetText(IDC_FINAL_VOLTAGE_VALUE, readouts.sFinalVoltage);
    SetText(IDC_TIME_VALUE, readouts.sTime);
    SetText(IDC_PROBE_POSITION_VALUE, readouts.sProbePosition);
    SetText(IDC_PROBE_VOLTAGE_VALUE, readouts.sProbeVoltage);
}

// The views' descriptions follow the time too, so a running lesson has them
// said anew only when it pauses or ends, not every tick.
void PulseLesson::Describe(bool) {
    ShowTimeSlider();
    ShowReadouts();
    const lab::PulseDescriptions descriptions =
        lab::DescribePulseLine(m_line, m_nProbe, m_clock.TimeStep());
    const RECT line = RectOf(kLineAt, lab::PulseLineView::kSize);
    const RECT bounce = RectOf(kBounceDiagramAt, lab::BounceDiagramView::kSize);
    const RECT probe = RectOf(kProbePlotAt, lab::ProbePlotView::kSize);
    Dialog().SetAccessibleRegion(IDC_LINE_VIEW, &line, lab::kLineViewName, descriptions.sLine);
    Dialog().SetAccessibleRegion(IDC_BOUNCE_DIAGRAM, &bounce, lab::kBounceDiagramViewName,
                                 descriptions.sBounceDiagram);
    Dialog().SetAccessibleRegion(IDC_PROBE_PLOT, &probe, lab::kProbePlotViewName,
                                 descriptions.sProbePlot);
}

bool PulseLesson::OnPress(POINT point) {
    const RECT line = RectOf(kLineAt, lab::PulseLineView::kSize);
    const RECT bounce = RectOf(kBounceDiagramAt, lab::BounceDiagramView::kSize);
    const RECT probe = RectOf(kProbePlotAt, lab::ProbePlotView::kSize);
    if (Contains(line, point)) {
        if (const auto nProbe =
                lab::PulseLineView::ProbeAtPress({point.x - kLineAt.x, point.y - kLineAt.y})) {
            SetProbe(*nProbe);
            m_dragged = Dragged::Line;
            return true;
        }
    } else if (Contains(bounce, point)) {
        if (const auto place = lab::BounceDiagramView::PlaceAt(
                {point.x - kBounceDiagramAt.x, point.y - kBounceDiagramAt.y})) {
            SetProbe(place->nProbe);
            SetTimeStep(place->nTimeStep);
            m_dragged = Dragged::BounceDiagram;
            return true;
        }
    } else if (Contains(probe, point)) {
        if (const auto nTimeStep = lab::ProbePlotView::TimeStepAtPress(
                {point.x - kProbePlotAt.x, point.y - kProbePlotAt.y})) {
            SetTimeStep(*nTimeStep);
            m_dragged = Dragged::ProbePlot;
            return true;
        }
    }
    m_dragged = Dragged::Nothing;
    return false;
}

void PulseLesson::OnDrag(POINT point) {
    switch (m_dragged) {
        case Dragged::Line:
            SetProbe(lab::PulseLineView::ProbeAtDrag({point.x - kLineAt.x, point.y - kLineAt.y}));
            break;
        case Dragged::BounceDiagram: {
            const auto place = lab::BounceDiagramView::PlaceAtDrag(
                {point.x - kBounceDiagramAt.x, point.y - kBounceDiagramAt.y});
            SetProbe(place.nProbe);
            SetTimeStep(place.nTimeStep);
            break;
        }
        case Dragged::ProbePlot:
            SetTimeStep(lab::ProbePlotView::TimeStepAtDrag(
                {point.x - kProbePlotAt.x, point.y - kProbePlotAt.y}));
            break;
        case Dragged::Nothing:
            break;
    }
}
