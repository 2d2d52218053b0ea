// Lesson 1's waves: the line from the source side (left) to the load (the
// black square at the right end), two wavelengths of 200 columns each, with
// the incident (red), reflected (magenta) and total (blue) waves at the
// phase omega t, the envelope +-|V(d)| still on the total (dark grey,
// dashed), each maximum and minimum marked and labelled with its distance
// from the load, a scale in wavelengths from the load, and the cursor as a
// dark green vertical line. A legend of the colours runs along the bottom.
//
// 440 x 260 client pixels. Inside the plot's frame (columns 18 to 420, rows
// 18 to 218) position k (d = k / 200 wavelengths) lies in column 419 - k,
// k = 0 to 400, and a wave value v in row 118 - round(48 v): the waves and
// the envelope, at most 2, stay inside rows 22 to 214. Rounding as
// view_pixels.h says. The plot's inside is drawn by WavesPlot, column by
// column (its header gives the rule): a tick writes only the pixels of the
// waves that moved, and of the cursor when it moved. The envelope's dashes
// are 6 columns long with gaps of 4, one centred on each maximum and
// minimum (on the load where there are none), each marked by a dot of 3 x 3.
#pragma once

#include <optional>

#include "lab/physics/standing_wave.h"
#include "lab/views/standing_wave_view.h"
#include "lab/views/waves_plot.h"
#include "platform/framework/CDC.h"

namespace lab {

class WavesView final : public StandingWaveView {
public:
    static constexpr SIZE kSize{440, 260};
    static constexpr int kLoadColumn = 419;
    static constexpr int kAxisRow = 118;
    static constexpr int kPixelsPerUnit = 48;
    // The plot inside its frame: where a press moves the cursor.
    static constexpr RECT kPlot{19, 19, 420, 218};

    // nCursor is taken into 0 to 399.
    WavesView(const StandingWave& wave, int nCursor, double dPhase)
        : StandingWaveView(kSize, wave, nCursor, dPhase, PhaseUse::Drawn), m_plot(kPlot) {}

    // Points are the view's own (client point minus origin). A press inside
    // the plot moves the cursor to its column's position; a drag anywhere
    // takes the nearest position, within 0 to 399.
    static std::optional<int> CursorAtPress(POINT point);
    static int CursorAtDrag(POINT point);

    static constexpr int ColumnOf(int nPosition) { return kLoadColumn - nPosition; }
    static int RowOf(double dValue);

    std::u8string_view Name() const override { return kWavesViewName; }
    std::u8string Description() const override { return Descriptions().sWaves; }

private:
    void BuildStill(Sketch& still, Sketch& plot) override;
    Sketch BuildMoving() override;
    void DrawTop(CDC& dc, POINT origin) override { m_plot.Draw(dc, origin); }
    void UpdateTop(CDC& dc, POINT origin) override { m_plot.Update(dc, origin); }

    // The plot's inside: the axis, the envelope, the cursor and the waves.
    WavesPlot m_plot;
};

}  // namespace lab
