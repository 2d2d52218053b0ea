#pragma once

#include <cstdint>

// The pixel rows of the three traces in one column of one frame. Rows are
// client-area rows, growing downwards.
struct TraceRows {
    int nIncident;
    int nReflected;
    int nTotal;

    bool operator==(const TraceRows&) const = default;
};

// Phase steps in radians. The frame step is 0.34159, deliberately not pi/10.
inline constexpr double FRAME_PHASE_STEP = 0.34159;
inline constexpr double POSITION_PHASE_STEP = 0.007853975;  // per position unit
inline constexpr int POSITION_UNITS_PER_COLUMN = 4;         // 0.0314159 rad per column

// Rows per unit of wave value, and where a wave value of 0 lands.
inline constexpr double TRACE_AMPLITUDE = 25.0;
inline constexpr double INCIDENT_CENTRE = 100.0;
inline constexpr double REFLECTED_CENTRE = 225.0;
// Added to the sum of the incident and reflected values: 100 + 225 + 25 = 350.
inline constexpr double TOTAL_OFFSET = 25.0;

// The 400 columns the traces and axes use.
inline constexpr int FIRST_TRACE_COLUMN = 25;
inline constexpr int LAST_TRACE_COLUMN = 424;
inline constexpr int TRACE_COLUMN_COUNT = LAST_TRACE_COLUMN - FIRST_TRACE_COLUMN + 1;

inline constexpr int INCIDENT_AXIS_ROW = 100;
inline constexpr int REFLECTED_AXIS_ROW = 225;
inline constexpr int TOTAL_AXIS_ROW = 350;

// Colours in the platform's 0x00BBGGRR layout. Erasing draws the strips'
// white interior, so an erased pixel looks untouched.
inline constexpr std::uint32_t INCIDENT_COLOR = 0x0000FF;   // red
inline constexpr std::uint32_t REFLECTED_COLOR = 0xFF00FF;  // magenta
inline constexpr std::uint32_t TOTAL_COLOR = 0xFF0000;      // blue
inline constexpr std::uint32_t ERASE_COLOR = 0xFFFFFF;      // white

// Rows of column x in frame nFrame for reflection coefficient dGamma. Depends
// on its arguments alone, so erasing a frame one tick later hits exactly the
// pixels that drawing it set.
TraceRows ComputeTraceRows(int nFrame, double dGamma, int x);
