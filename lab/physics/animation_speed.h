// The "Speed" slider of both lessons: four positions, 1/8, 1/4, 1/2 and 1.
// The tick is the same 85 ms at every speed; what a tick advances changes.
#pragma once

#include <string_view>

namespace lab {

enum class AnimationSpeed { Eighth, Quarter, Half, Full };

inline constexpr int kSpeedPositions = 4;  // slider positions 0 to 3, slowest first
inline constexpr int kTickMilliseconds = 85;
inline constexpr AnimationSpeed kDefaultSpeed = AnimationSpeed::Full;

// Positions outside 0 to 3 are taken to the nearest end.
AnimationSpeed SpeedAtPosition(int nPosition);
int PositionOf(AnimationSpeed speed);

// "1/8", "1/4", "1/2", "1".
std::u8string_view SpeedLabel(AnimationSpeed speed);

// Lesson 1: radians of omega t a tick, 0.34159 at speed 1 as in the classic
// program, and half, a quarter and an eighth of it at the others.
double PhaseStepPerTick(AnimationSpeed speed);
// The phase one tick later, from one in [0, 2 pi) and kept there, so that
// it never grows.
double AdvancePhase(double dPhase, AnimationSpeed speed);

// Lesson 2: ticks per time step, 1 at speed 1, then 2, 4 and 8.
int TicksPerTimeStep(AnimationSpeed speed);

}  // namespace lab
