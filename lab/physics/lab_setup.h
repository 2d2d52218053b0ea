// Everything the Lab starts from: which lesson is open and the inputs of
// both, as the command line and the page address give them.
#pragma once

#include <optional>
#include <string_view>

#include "lab/physics/pulse_setup.h"
#include "lab/physics/standing_wave_setup.h"

namespace lab {

enum class Lesson { StandingWaves, Pulses };

struct LabSetup {
    Lesson lesson = Lesson::StandingWaves;
    StandingWaveSetup standingWaves;
    PulseSetup pulses;

    bool operator==(const LabSetup&) const = default;
};

// "standing" and "pulses", the words of --lesson and lesson=.
std::string_view LessonWord(Lesson lesson);
std::optional<Lesson> LessonOfWord(std::u8string_view word);

}  // namespace lab
