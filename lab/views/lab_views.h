// Tarvelo Lab's six views, and how a dialog uses them.
//
// Lesson 1: WavesView, SmithChartView, PhasorsView (a StandingWave, the
// cursor 0 to 399, the phase omega t, whether the animation runs). Lesson 2:
// PulseLineView, BounceDiagramView, ProbePlotView (a PulseLine, the time step
// 0 to 160, the probe 0 to 20). Each is a LayeredView of a fixed size in
// client pixels (kSize, Size()), drawn with its top-left corner at an origin
// that the dialog chooses, and never outside RectAt(origin): a focus frame or
// a label may go round it.
//
//   - Placing: keep one object per view and one origin for it; at another
//     origin the next paint draws it whole there.
//   - Painting: in OnPaint, view.Paint(dc, origin) for each view. It draws the
//     whole view where the paint erased and only what changed elsewhere.
//   - A tick, a slider, a key or a new setup: set the state (SetPhase,
//     SetCursor, SetWave, SetRunning; SetTimeStep, SetProbe, SetLine), then
//     InvalidateRect(view.RectAt(origin), FALSE) for each view so changed,
//     and let the paint follow, or paint at once as a tick does (a CPaintDC
//     of the dialog, view.Paint). Invalidate the view's whole rectangle,
//     never a part of it: an update must reach all of the view to stay true.
//     Setting the same state again costs nothing; the Smith chart ignores
//     the phase.
//   - Clicks and drags: take the point into the view's own coordinates
//     (client point minus origin) and ask the view's class:
//     WavesView::CursorAtPress (none outside the plot) and CursorAtDrag for
//     the cursor; PulseLineView::ProbeAtPress and ProbeAtDrag for the probe;
//     BounceDiagramView::PlaceAt and PlaceAtDrag for the probe and the time
//     together;
//     ProbePlotView::TimeStepAtPress and TimeStepAtDrag for the time. A press
//     that gives a position captures the mouse; moves while captured take
//     the drag's answer, which is always a position. The cursor's Left arrow
//     (toward the source) is SetCursor(Cursor() + 1), Right is - 1.
//   - Screen readers: Name() and Description() of each view, for the drawn
//     area that shows it; the description follows the state (a running
//     lesson 1 leaves the phase out, so it holds still while the waves move).
#pragma once

#include "lab/views/bounce_diagram_view.h"
#include "lab/views/phasors_view.h"
#include "lab/views/probe_plot_view.h"
#include "lab/views/pulse_line_view.h"
#include "lab/views/smith_chart_view.h"
#include "lab/views/waves_view.h"
