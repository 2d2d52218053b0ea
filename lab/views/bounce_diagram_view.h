// Lesson 2's bounce diagram: position across (the source at the left, the
// load at the right), time downward from 0 to 8 T, each wave a slanted line
// from the end it left to the other, drawn as far as its front has come (red
// toward the load, magenta toward the source) and labelled with its voltage
// once its front is past the middle; the current time as a dark cyan
// horizontal line and the probe as a dark green vertical one.
//
// 260 x 260 client pixels. Inside the frame (columns 39 to 241, rows 13 to
// 255) position p lies in column 40 + 10 p and time step m in row
// 14 + floor(3 m / 2): 30 rows a delay. Whole numbers only.
#pragma once

#include <optional>

#include "lab/physics/pulse_line.h"
#include "lab/views/pulse_view.h"
#include "platform/framework/CDC.h"

namespace lab {

class BounceDiagramView final : public PulseView {
public:
    static constexpr SIZE kSize{260, 260};
    static constexpr int kSourceColumn = 40;
    static constexpr int kPixelsPerPosition = 10;
    static constexpr int kTimeZeroRow = 14;

    // nTimeStep is taken into 0 to 160, nProbe into 0 to 20.
    BounceDiagramView(const PulseLine& line, int nTimeStep, int nProbe)
        : PulseView(kSize, line, nTimeStep, nProbe) {}

    // The probe position and time step nearest a point (the view's own
    // coordinates): for a press inside the diagram, none elsewhere; for a
    // drag anywhere, within 0 to 20 and 0 to 160.
    struct Place {
        int nProbe;
        int nTimeStep;
    };
    static std::optional<Place> PlaceAt(POINT point);
    static Place PlaceAtDrag(POINT point);

    static constexpr int ColumnOf(int nPosition) {
        return kSourceColumn + kPixelsPerPosition * nPosition;
    }
    static constexpr int RowOf(int nTimeStep) { return kTimeZeroRow + 3 * nTimeStep / 2; }

    std::u8string_view Name() const override { return kBounceDiagramViewName; }
    std::u8string Description() const override { return Descriptions().sBounceDiagram; }

private:
    void BuildStill(Sketch& still, Sketch& plot) override;
    Sketch BuildMoving() override;
};

}  // namespace lab
