#include "lab/physics/lab_setup.h"

#include "lab/physics/plain_text.h"

namespace lab {

std::string_view LessonWord(Lesson lesson) {
    return lesson == Lesson::Pulses ? "pulses" : "standing";
}

std::optional<Lesson> LessonOfWord(std::u8string_view word) {
    for (const Lesson lesson : {Lesson::StandingWaves, Lesson::Pulses}) {
        if (IsWord(word, LessonWord(lesson))) {
            return lesson;
        }
    }
    return std::nullopt;
}

}  // namespace lab
