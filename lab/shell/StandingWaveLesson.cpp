#include "lab/shell/StandingWaveLesson.h"

#include <algorithm>

#include "lab/physics/line_positions.h"
#include "lab/physics/load_presets.h"
#include "lab/physics/standing_wave_announcements.h"
#include "lab/physics/standing_wave_boxes.h"
#include "lab/physics/standing_wave_descriptions.h"
#include "res/lab_resource.h"

namespace {

std::u8string BoxText(const CDialog& dialog, int nID) {
    std::u8string text;
    dialog.GetDlgItemText(nID, text);
    return text;
}

}  // namespace

StandingWaveLesson::StandingWaveLesson(CDialog& dialog, const lab::StandingWaveSetup& setup)
    : LabLesson(dialog),
      m_wave(setup),
      m_waves(m_wave, kDefaultCursor, 0.0),
      m_smithChart(m_wave, kDefaultCursor),
      m_phasors(m_wave, kDefaultCursor, 0.0) {}

void StandingWaveLesson::Init() {
    const lab::StandingWaveBoxTexts texts = lab::StandingWaveBoxTextsOf(m_wave.Setup());
    Dialog().SetDlgItemText(IDC_LOAD_RESISTANCE, texts.sResistance);
    Dialog().SetDlgItemText(IDC_LOAD_REACTANCE, texts.sReactance);
    Dialog().SetDlgItemText(IDC_LINE_IMPEDANCE, texts.sLineImpedance);
    auto* presets = static_cast<CComboBox*>(Dialog().GetDlgItem(IDC_PRESET));
    for (const lab::LoadPreset preset : lab::AllLoadPresets()) {
        presets->AddString(lab::PresetListText(preset));
    }
    ShowPreset();
    auto* cursor = static_cast<CSliderCtrl*>(Dialog().GetDlgItem(IDC_CURSOR));
    cursor->SetRange(0, lab::kCursorPositions - 1);
    cursor->SetLineSize(1);
    cursor->SetPageSize(25);
    cursor->SetPos(m_nCursor);
    // The boxes' changes are the user's from here on.
    m_bFilling = false;
    ReadBoxes();
}

void StandingWaveLesson::Show(bool bShow) {
    ShowControls(IDC_LOAD_RESISTANCE, IDC_CURSOR_VOLTAGE_VALUE, bShow);
    ShowControls(IDC_STANDING_LABEL_FIRST, IDC_STANDING_LABEL_LAST, bShow);
}

RECT StandingWaveLesson::ViewsArea() const {
    return RECT{kWavesAt.x, kWavesAt.y, kPhasorsAt.x + lab::PhasorsView::kSize.cx,
                kWavesAt.y + lab::WavesView::kSize.cy};
}

void StandingWaveLesson::PaintViews(CPaintDC& dc) {
    m_waves.Paint(dc, kWavesAt);
    m_smithChart.Paint(dc, kSmithChartAt);
    m_phasors.Paint(dc, kPhasorsAt);
}

bool StandingWaveLesson::HasBox(int nID) const {
    return nID == IDC_LOAD_RESISTANCE || nID == IDC_LOAD_REACTANCE || nID == IDC_LINE_IMPEDANCE;
}

// Every box valid: the new load takes effect at once. Otherwise the last
// valid load stays, and only the message line says what is wrong.
void StandingWaveLesson::ReadBoxes() {
    if (m_bFilling) {
        return;
    }
    const lab::BoxesReading<lab::StandingWaveSetup> reading =
        lab::ReadStandingWaveBoxes({.sResistance = BoxText(Dialog(), IDC_LOAD_RESISTANCE),
                                    .sReactance = BoxText(Dialog(), IDC_LOAD_REACTANCE),
                                    .sLineImpedance = BoxText(Dialog(), IDC_LINE_IMPEDANCE)});
    m_sMessage = reading.sMessage;
    if (!reading.setup || *reading.setup == m_wave.Setup()) {
        return;
    }
    m_wave = lab::StandingWave(*reading.setup);
    m_waves.SetWave(m_wave);
    m_smithChart.SetWave(m_wave);
    m_phasors.SetWave(m_wave);
    ShowPreset();
    Describe(m_bRunning);
}

// The list shows the preset that the boxes hold, or nothing.
void StandingWaveLesson::ShowPreset() {
    const std::optional<lab::LoadPreset> preset =
        lab::PresetOf(m_wave.Setup().load, m_wave.Setup().dLineImpedance);
    const auto presets = lab::AllLoadPresets();
    const auto found = preset ? std::find(presets.begin(), presets.end(), *preset) : presets.end();
    static_cast<CComboBox*>(Dialog().GetDlgItem(IDC_PRESET))
        ->SetCurSel(found == presets.end() ? -1 : static_cast<int>(found - presets.begin()));
}

std::u8string StandingWaveLesson::OnListChosen(int nID) {
    const int nChosen = static_cast<CComboBox*>(Dialog().GetDlgItem(IDC_PRESET))->GetCurSel();
    const auto presets = lab::AllLoadPresets();
    if (nID != IDC_PRESET || nChosen < 0 || nChosen >= static_cast<int>(presets.size())) {
        return {};
    }
    const lab::LoadPreset preset = presets[static_cast<std::size_t>(nChosen)];
    lab::StandingWaveSetup setup = m_wave.Setup();
    setup.load = lab::PresetLoad(preset, setup.dLineImpedance);
    const lab::StandingWaveBoxTexts texts = lab::StandingWaveBoxTextsOf(setup);
    m_bFilling = true;
    Dialog().SetDlgItemText(IDC_LOAD_RESISTANCE, texts.sResistance);
    Dialog().SetDlgItemText(IDC_LOAD_REACTANCE, texts.sReactance);
    m_bFilling = false;
    ReadBoxes();
    // With bad text in the Z0 box the preset waits for it; the message
    // line says so.
    return m_sMessage.empty() ? lab::AnnouncePreset(preset, m_wave) : m_sMessage;
}

bool StandingWaveLesson::OnSlider(int nID, int nPos) {
    if (nID != IDC_CURSOR) {
        return false;
    }
    SetCursor(nPos);
    return true;
}

void StandingWaveLesson::SetCursor(int nCursor) {
    nCursor = std::clamp(nCursor, 0, lab::kCursorPositions - 1);
    auto* slider = static_cast<CSliderCtrl*>(Dialog().GetDlgItem(IDC_CURSOR));
    if (slider->GetPos() != nCursor) {
        slider->SetPos(nCursor);
    }
    if (nCursor == m_nCursor) {
        return;
    }
    m_nCursor = nCursor;
    m_waves.SetCursor(nCursor);
    m_smithChart.SetCursor(nCursor);
    m_phasors.SetCursor(nCursor);
    Describe(m_bRunning);
}

bool StandingWaveLesson::Tick(lab::AnimationSpeed speed) {
    m_dPhase = lab::AdvancePhase(m_dPhase, speed);
    m_waves.SetPhase(m_dPhase);
    m_phasors.SetPhase(m_dPhase);
    return true;
}

std::u8string StandingWaveLesson::StartPauseAnnouncement(bool bRunning) const {
    return lab::AnnounceStartPause(bRunning, m_wave);
}

std::u8string StandingWaveLesson::OnStep(lab::AnimationSpeed speed) {
    Tick(speed);
    Describe(m_bRunning);
    return lab::AnnounceStep(m_wave, m_nCursor, m_dPhase);
}

void StandingWaveLesson::Describe(bool bRunning) {
    m_bRunning = bRunning;
    const lab::StandingWaveReadouts readouts = lab::ReadStandingWave(m_wave, m_nCursor);
    SetText(IDC_REFLECTION_VALUE, readouts.sReflection);
    SetText(IDC_VSWR_VALUE, readouts.sVswr);
    SetText(IDC_RETURN_LOSS_VALUE, readouts.sReturnLoss);
    SetText(IDC_LAB_VMIN_VALUE, readouts.sVmin);
    SetText(IDC_LAB_VMAX_VALUE, readouts.sVmax);
    SetText(IDC_FIRST_MINIMUM_VALUE, readouts.sFirstMinimum);
    SetText(IDC_FIRST_MAXIMUM_VALUE, readouts.sFirstMaximum);
    SetText(IDC_CURSOR_DISTANCE_VALUE, readouts.sCursorDistance);
    SetText(IDC_CURSOR_REFLECTION_VALUE, readouts.sCursorReflection);
    SetText(IDC_CURSOR_IMPEDANCE_VALUE, readouts.sCursorImpedance);
    SetText(IDC_CURSOR_VOLTAGE_VALUE, readouts.sCursorVoltage);

    const lab::StandingWaveDescriptions descriptions =
        lab::DescribeStandingWave(m_wave, m_nCursor, m_dPhase, bRunning);
    const RECT waves = RectOf(kWavesAt, lab::WavesView::kSize);
    const RECT smithChart = RectOf(kSmithChartAt, lab::SmithChartView::kSize);
    const RECT phasors = RectOf(kPhasorsAt, lab::PhasorsView::kSize);
    Dialog().SetAccessibleRegion(IDC_WAVES, &waves, lab::kWavesViewName, descriptions.sWaves);
    Dialog().SetAccessibleRegion(IDC_SMITH_CHART, &smithChart, lab::kSmithChartViewName,
                                 descriptions.sSmithChart);
    Dialog().SetAccessibleRegion(IDC_PHASORS, &phasors, lab::kPhasorsViewName,
                                 descriptions.sPhasors);
}

bool StandingWaveLesson::OnPress(POINT point) {
    const POINT inView{point.x - kWavesAt.x, point.y - kWavesAt.y};
    const std::optional<int> cursor = lab::WavesView::CursorAtPress(inView);
    if (!cursor) {
        return false;
    }
    SetCursor(*cursor);
    return true;
}

void StandingWaveLesson::OnDrag(POINT point) {
    SetCursor(lab::WavesView::CursorAtDrag({point.x - kWavesAt.x, point.y - kWavesAt.y}));
}

// On the waves: Left moves the cursor toward the source (the left end), Right
// toward the load; Up, Down, Home, End and the page keys as on the slider.
bool StandingWaveLesson::OnKey(UINT nChar) {
    if (CWnd::GetFocus() != Dialog().GetDlgItem(IDC_WAVES)) {
        return false;
    }
    constexpr int kPage = 25;
    switch (nChar) {
        case VK_LEFT:
        case VK_DOWN:
            SetCursor(m_nCursor + 1);
            return true;
        case VK_RIGHT:
        case VK_UP:
            SetCursor(m_nCursor - 1);
            return true;
        case VK_NEXT:
            SetCursor(m_nCursor + kPage);
            return true;
        case VK_PRIOR:
            SetCursor(m_nCursor - kPage);
            return true;
        case VK_HOME:
            SetCursor(0);
            return true;
        case VK_END:
            SetCursor(lab::kCursorPositions - 1);
            return true;
        default:
            return false;
    }
}
