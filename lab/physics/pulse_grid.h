// Lesson 2's whole-number grid: time in steps of T/20 (T the line's one-way
// delay), position in twentieths of the line, p = 0 at the source and 20 at
// the load. A wave moves one position a step, so that whether a front has
// reached a probe is decided exactly.
#pragma once

namespace lab {

inline constexpr int kStepsPerDelay = 20;
inline constexpr int kLinePositions = 20;  // p = 0 to 20
inline constexpr int kRoundTripSteps = 2 * kStepsPerDelay;
// The "Time" slider's last position, m = 160: 8 T, where a run ends.
inline constexpr int kLastTimeStep = 8 * kStepsPerDelay;

inline double DelaysOf(int nTimeStep) {
    return static_cast<double>(nTimeStep) / kStepsPerDelay;
}

inline double FractionOfLine(int nPosition) {
    return static_cast<double>(nPosition) / kLinePositions;
}

}  // namespace lab
