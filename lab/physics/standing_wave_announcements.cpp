#include "lab/physics/standing_wave_announcements.h"

#include "lab/physics/readout_text.h"
#include "lab/physics/spoken_text.h"
#include "lab/physics/wave_motion.h"

namespace lab {
namespace {

std::u8string Numbers(const StandingWave& wave) {
    return u8"Reflection coefficient " + SpokenReflection(wave.LoadGamma()) + u8", VSWR " +
           SpokenVswr(wave.Vswr()) + u8", Vmin " + ReadoutNumber(wave.Vmin()) + u8", Vmax " +
           ReadoutNumber(wave.Vmax()) + u8".";
}

}  // namespace

std::u8string AnnounceStartPause(bool bRunning, const StandingWave& wave) {
    return (bRunning ? u8"Started. " : u8"Paused. ") + Numbers(wave);
}

std::u8string AnnounceStep(const StandingWave& wave, int nCursor, double dPhase) {
    return u8"One frame forward. Total voltage at the cursor " +
           ReadoutNumber(WavesAt(wave, nCursor, dPhase).dTotal) + u8".";
}

std::u8string AnnouncePreset(LoadPreset preset, const StandingWave& wave) {
    return u8"Preset load " + std::u8string(PresetSpokenName(preset)) + u8". " + Numbers(wave);
}

}  // namespace lab
