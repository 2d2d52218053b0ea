// The source's waveform in lesson 2, the "Source waveform" list: a step, a
// pulse of a given width, or a sine whose period is half the line's delay,
// so that the line holds two wavelengths.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lab {

enum class Waveform { Step, Pulse, Sine };

inline constexpr int kSineStepsPerPeriod = 10;  // T / 2

std::span<const Waveform> AllWaveforms();

// The list's text: "Step", "Pulse", "Sine".
std::u8string_view WaveformListText(Waveform waveform);
// The word for the command line and the page address: "step", "pulse", "sine".
std::string_view WaveformWord(Waveform waveform);
// From that word, in any case.
std::optional<Waveform> WaveformOfWord(std::u8string_view word);

// f(k), k in time steps since the wave left the source: the step 1 for
// k >= 0, the pulse 1 for 0 <= k < its width, the sine sin(2 pi k / 10) for
// k >= 0; 0 before. The sine's zeros are exact and its values repeat exactly
// every period.
double UnitWaveform(Waveform waveform, int nPulseWidthSteps, long long k);

}  // namespace lab
