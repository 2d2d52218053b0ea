// Lesson 2's line: the source (its waveform's sign in a circle) and its
// resistance Rg at the left, the line's two conductors, the load RL at the
// right (a resistor, a wire for a short, nothing for an open end), and
// above them the voltage along the line at the current time, at the 21
// positions (blue dots joined by lines), with the probe as a dark green
// line and a marker on the line. The values of Vg, Rg, Z0 and RL are written
// under it.
//
// 440 x 110 client pixels. Position p (0 at the source, 20 at the load) lies
// in column 50 + 18 p; a voltage in the row that VoltageAxis::RowOf gives
// between rows 6 (the axis's highest) and 59 (its lowest), inside the plot's
// frame (columns 47 to 413, rows 2 to 63). Rounding as view_pixels.h says.
#pragma once

#include <optional>

#include "lab/physics/pulse_line.h"
#include "lab/views/pulse_view.h"
#include "platform/framework/CDC.h"

namespace lab {

class PulseLineView final : public PulseView {
public:
    static constexpr SIZE kSize{440, 110};
    static constexpr int kSourceColumn = 50;
    static constexpr int kPixelsPerPosition = 18;
    static constexpr int kTopRow = 6;
    static constexpr int kBottomRow = 59;

    // nTimeStep is taken into 0 to 160, nProbe into 0 to 20.
    PulseLineView(const PulseLine& line, int nTimeStep, int nProbe)
        : PulseView(kSize, line, nTimeStep, nProbe) {}

    // Points are the view's own. A press on the plot or the line moves the
    // probe to the nearest position; a drag anywhere takes the nearest one,
    // within 0 to 20.
    static std::optional<int> ProbeAtPress(POINT point);
    static int ProbeAtDrag(POINT point);

    static constexpr int ColumnOf(int nPosition) {
        return kSourceColumn + kPixelsPerPosition * nPosition;
    }
    int RowOf(double dVolts) const { return Axis().RowOf(dVolts, kTopRow, kBottomRow); }

    std::u8string_view Name() const override { return kLineViewName; }
    std::u8string Description() const override { return Descriptions().sLine; }

private:
    void BuildStill(Sketch& still, Sketch& plot) override;
    Sketch BuildMoving() override;
};

}  // namespace lab
