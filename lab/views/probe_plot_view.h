// Lesson 2's probe: the voltage at the probe against time from 0 to 8 T,
// drawn as far as the current time (blue, a dot at the current value; a
// step or a pulse as levels held from one time step to the next), the
// step's final voltage as a dark grey dashed line with its value, and the
// current time as a dark cyan vertical line. The voltage scale is the line
// view's (VoltageAxis).
//
// 440 x 150 client pixels. Inside the frame (columns 35 to 439, rows 2 to
// 123) time step m lies in column 37 + floor(5 m / 2), 50 columns a delay,
// and a voltage in the row that VoltageAxis::RowOf gives between rows 6 (the
// axis's highest) and 119 (its lowest). Rounding as view_pixels.h says.
#pragma once

#include <optional>
#include <vector>

#include "lab/physics/pulse_line.h"
#include "lab/views/pulse_view.h"
#include "platform/framework/CDC.h"

namespace lab {

class ProbePlotView final : public PulseView {
public:
    static constexpr SIZE kSize{440, 150};
    static constexpr int kTimeZeroColumn = 37;
    static constexpr int kTopRow = 6;
    static constexpr int kBottomRow = 119;

    // nTimeStep is taken into 0 to 160, nProbe into 0 to 20.
    ProbePlotView(const PulseLine& line, int nTimeStep, int nProbe)
        : PulseView(kSize, line, nTimeStep, nProbe) {}

    // The time step nearest a point (the view's own coordinates): for a press
    // inside the plot, none elsewhere; for a drag anywhere, within 0 to 160.
    static std::optional<int> TimeStepAtPress(POINT point);
    static int TimeStepAtDrag(POINT point);

    static constexpr int ColumnOf(int nTimeStep) { return kTimeZeroColumn + 5 * nTimeStep / 2; }
    int RowOf(double dVolts) const { return Axis().RowOf(dVolts, kTopRow, kBottomRow); }

    std::u8string_view Name() const override { return kProbePlotViewName; }
    std::u8string Description() const override { return Descriptions().sProbePlot; }

private:
    void BuildStill(Sketch& still, Sketch& plot) override;
    Sketch BuildMoving() override;

    // The probe's voltage at every time step, 0 to 160, for this setup and
    // probe: a time step draws from it without summing again.
    std::vector<double> m_probeVolts;
    PulseSetup m_voltsSetup;
    int m_nVoltsProbe = -1;
};

}  // namespace lab
