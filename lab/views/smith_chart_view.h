// Lesson 1's Smith chart: the unit circle of the reflection coefficient
// (black), the circles of constant resistance r = 0.2, 0.5, 1, 2, 5 and the
// arcs of constant reactance x = +-0.2, +-0.5, +-1, +-2, +-5 inside it (grey,
// labelled along the real axis and round the rim), the VSWR circle
// |Gamma(d)| = |Gamma| (magenta, dashed), the load's point Gamma (a black
// square) and the cursor's point Gamma(d) (a dark green dot on a dotted
// radius), which turns clockwise as the cursor moves toward the source.
//
// 260 x 260 client pixels. Gamma = u + jv lies at column 130 + round(100 u)
// and row 130 - round(100 v): the rim has a radius of 100 pixels about
// (130, 130). A grid circle's pixel radius is round(100 x its radius), its
// centre where that radius makes it touch the rim at (230, 130). Rounding as
// view_pixels.h says.
#pragma once

#include <complex>

#include "lab/physics/standing_wave.h"
#include "lab/views/standing_wave_view.h"
#include "platform/framework/CDC.h"

namespace lab {

class SmithChartView final : public StandingWaveView {
public:
    static constexpr SIZE kSize{260, 260};
    static constexpr POINT kCentre{130, 130};
    static constexpr int kRimRadius = 100;

    // nCursor is taken into 0 to 399. The animation's phase is not drawn
    // here: SetPhase changes nothing.
    SmithChartView(const StandingWave& wave, int nCursor)
        : StandingWaveView(kSize, wave, nCursor, 0.0, PhaseUse::NotDrawn) {}

    // Where a reflection coefficient lies, in the view's own pixels.
    static POINT PointOf(std::complex<double> gamma);

    std::u8string_view Name() const override { return kSmithChartViewName; }
    std::u8string Description() const override { return Descriptions().sSmithChart; }

private:
    void BuildStill(Sketch& still, Sketch& plot) override;
    Sketch BuildMoving() override;
};

}  // namespace lab
