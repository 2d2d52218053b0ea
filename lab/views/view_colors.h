// The colours of the Lab's views, 0x00BBGGRR. The three waves keep the
// classic program's colours; the still references (envelope, final voltage)
// are dark grey and dashed, the positions a user moves dark green.
#pragma once

#include "model/wave_traces.h"
#include "platform/framework/win_types.h"

namespace lab {

inline constexpr COLORREF kFaceColor = RGB(192, 192, 192);   // the dialog's own face
inline constexpr COLORREF kPaperColor = RGB(255, 255, 255);  // inside a plot
inline constexpr COLORREF kInkColor = RGB(0, 0, 0);          // frames, rims, labels
inline constexpr COLORREF kGridColor = RGB(176, 176, 176);
inline constexpr COLORREF kGridLabelColor = RGB(96, 96, 96);

inline constexpr COLORREF kIncidentColor = INCIDENT_COLOR;    // red
inline constexpr COLORREF kReflectedColor = REFLECTED_COLOR;  // magenta
inline constexpr COLORREF kTotalColor = TOTAL_COLOR;          // blue
inline constexpr COLORREF kEnvelopeColor = RGB(80, 80, 80);

// Lesson 1's cursor and lesson 2's probe.
inline constexpr COLORREF kCursorColor = RGB(0, 128, 0);
// Lesson 2's current time.
inline constexpr COLORREF kTimeColor = RGB(0, 128, 128);
// The Smith chart's circle of constant |Gamma|.
inline constexpr COLORREF kVswrColor = RGB(255, 0, 255);

}  // namespace lab
