#include "lab/physics/source_waveform.h"

#include <cmath>

#include "lab/physics/degrees.h"
#include "lab/physics/plain_text.h"

namespace lab {
namespace {

constexpr Waveform kWaveforms[] = {Waveform::Step, Waveform::Pulse, Waveform::Sine};

// sin(2 pi k / 10) for k = 0 to 9, from the two values that make them all:
// sin(pi/5) and sin(2 pi/5) are also the sines of 4 pi/5 and 3 pi/5.
double SineAt(long long nInPeriod) {
    static const double kSmall = std::sin(kPi / 5.0);
    static const double kLarge = std::sin(2.0 * kPi / 5.0);
    const double kValues[kSineStepsPerPeriod] = {
        0.0, kSmall, kLarge, kLarge, kSmall, 0.0, -kSmall, -kLarge, -kLarge, -kSmall,
    };
    return kValues[nInPeriod];
}

}  // namespace

std::span<const Waveform> AllWaveforms() {
    return kWaveforms;
}

std::u8string_view WaveformListText(Waveform waveform) {
    switch (waveform) {
        case Waveform::Step:
            return u8"Step";
        case Waveform::Pulse:
            return u8"Pulse";
        case Waveform::Sine:
            break;
    }
    return u8"Sine";
}

std::string_view WaveformWord(Waveform waveform) {
    switch (waveform) {
        case Waveform::Step:
            return "step";
        case Waveform::Pulse:
            return "pulse";
        case Waveform::Sine:
            break;
    }
    return "sine";
}

std::optional<Waveform> WaveformOfWord(std::u8string_view word) {
    for (const Waveform waveform : kWaveforms) {
        if (IsWord(word, WaveformWord(waveform))) {
            return waveform;
        }
    }
    return std::nullopt;
}

double UnitWaveform(Waveform waveform, int nPulseWidthSteps, long long k) {
    if (k < 0) {
        return 0.0;
    }
    switch (waveform) {
        case Waveform::Step:
            return 1.0;
        case Waveform::Pulse:
            return k < nPulseWidthSteps ? 1.0 : 0.0;
        case Waveform::Sine:
            break;
    }
    return SineAt(k % kSineStepsPerPeriod);
}

}  // namespace lab
