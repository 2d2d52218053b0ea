// What a screen reader says right after a press in lesson 1, as the classic
// program announces its presses: the state the press left and the numbers
// that matter, written as the readouts write them.
#pragma once

#include <string>

#include "lab/physics/load_presets.h"
#include "lab/physics/standing_wave.h"

namespace lab {

// "Started. Reflection coefficient 0.4472 at 63.4349 degrees, VSWR 2.6180,
// Vmin 0.5528, Vmax 1.4472." and the same after "Paused."
std::u8string AnnounceStartPause(bool bRunning, const StandingWave& wave);

// "One frame forward. Total voltage at the cursor 0.8234." at the phase the
// step reached.
std::u8string AnnounceStep(const StandingWave& wave, int nCursor, double dPhase);

// "Preset load 75 + j75 ohms. Reflection coefficient ..., VSWR ...", for the
// wave that the preset made.
std::u8string AnnouncePreset(LoadPreset preset, const StandingWave& wave);

}  // namespace lab
