// How many frames one period of the waves takes. Each frame moves the waves
// on by FRAME_PHASE_STEP radians, so a period is 2 pi / 0.34159 = 18.39
// frames: not a whole number, and as 0.34159 is no whole fraction of a turn,
// no whole number of frames brings the waves back to where they were. A
// period of frames is the whole number closest to it, 18 (1.53 s).
#pragma once

namespace tarvelo_export {

// One period of the waves, in frames (a fraction).
double WavePeriodInFrames();

// The whole number of frames closest to one period of the waves.
int PeriodFrames();

}  // namespace tarvelo_export
