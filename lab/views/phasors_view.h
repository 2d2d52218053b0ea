// Lesson 1's phasors at the cursor: the incident (red), reflected (magenta)
// and total (blue) voltage as arrows from one centre, turning with omega t
// (counter-clockwise), all to one scale, over the unit circle (|V| = 1,
// dotted) and the axes; their projections on the horizontal axis are the
// waves' values at the cursor. The cursor's distance is written at the top.
//
// 160 x 160 client pixels. A phasor p is an arrow from (80, 86) to column
// 80 + round(32 Re p), row 86 - round(32 Im p): 32 pixels to a volt, so the
// total, at most 2, stays inside. Rounding as view_pixels.h says.
#pragma once

#include <complex>

#include "lab/physics/standing_wave.h"
#include "lab/views/standing_wave_view.h"
#include "platform/framework/CDC.h"

namespace lab {

class PhasorsView final : public StandingWaveView {
public:
    static constexpr SIZE kSize{160, 160};
    static constexpr POINT kCentre{80, 86};
    static constexpr int kPixelsPerUnit = 32;

    // nCursor is taken into 0 to 399.
    PhasorsView(const StandingWave& wave, int nCursor, double dPhase)
        : StandingWaveView(kSize, wave, nCursor, dPhase, PhaseUse::Drawn) {}

    // The tip of a phasor's arrow, in the view's own pixels.
    static POINT TipOf(std::complex<double> phasor);

    std::u8string_view Name() const override { return kPhasorsViewName; }
    std::u8string Description() const override { return Descriptions().sPhasors; }

private:
    void BuildStill(Sketch& still, Sketch& plot) override;
    Sketch BuildMoving() override;
};

}  // namespace lab
