#include "lab/physics/lab_command_line.h"

#include <optional>

#include "lab/physics/input_boxes.h"
#include "lab/physics/load_text.h"
#include "lab/physics/plain_text.h"
#include "lab/physics/readout_text.h"

namespace lab {
namespace {

enum class Option { Lesson, Load, Z0, Vg, Rg, Rl, Width, Waveform, Help, Version };

struct OptionEntry {
    std::string_view name;
    Option option;
    bool bTakesValue;
};

constexpr OptionEntry kOptions[] = {
    {"--lesson", Option::Lesson, true}, {"--load", Option::Load, true},
    {"--z0", Option::Z0, true},         {"--vg", Option::Vg, true},
    {"--rg", Option::Rg, true},         {"--rl", Option::Rl, true},
    {"--width", Option::Width, true},   {"--waveform", Option::Waveform, true},
    {"--help", Option::Help, false},    {"--version", Option::Version, false},
};

const OptionEntry* Find(std::string_view name) {
    for (const OptionEntry& entry : kOptions) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::u8string Quoted(std::string_view text) {
    return u8"'" + QuoteText(AsUtf8(text)) + u8"'";
}

LabCommandLine Error(std::u8string sMessage) {
    LabCommandLine result;
    result.action = LabCommandLine::Action::Error;
    result.sError = std::move(sMessage);
    return result;
}

std::u8string Takes(std::string_view name, InputBox box, std::string_view value) {
    return FromAscii(name) + u8" takes " + std::u8string(BoxTakes(box)) + u8", not " +
           Quoted(value);
}

// Sets what one option gives; an error message where its value is bad.
std::u8string Apply(Option option, std::string_view name, std::string_view value, LabSetup& setup,
                    bool& bOfPulses) {
    const std::u8string text = AsUtf8(value);
    PulseSetup& pulses = setup.pulses;
    switch (option) {
        case Option::Lesson:
            if (const std::optional<Lesson> lesson = LessonOfWord(text)) {
                setup.lesson = *lesson;
                return {};
            }
            return u8"--lesson takes standing or pulses, not " + Quoted(value);
        case Option::Load:
            if (const std::optional<Impedance> load = ReadLoadText(text)) {
                setup.standingWaves.load = *load;
                return {};
            }
            return u8"--load takes R, R+Xj or R-Xj in ohms, R 0 or more (for example 50-25j), "
                   u8"or open, not " +
                   Quoted(value);
        case Option::Z0:
            // Each lesson has a line of its own; both take it, so that the
            // lesson opened has it whichever --lesson says.
            if (const std::optional<double> z0 = ReadLineImpedance(text)) {
                setup.standingWaves.dLineImpedance = *z0;
                pulses.dLineImpedance = *z0;
                return {};
            }
            return Takes(name, InputBox::LineImpedance, value);
        case Option::Vg:
            if (const std::optional<double> vg = ReadSourceVoltage(text)) {
                pulses.dSourceVoltage = *vg;
                bOfPulses = true;
                return {};
            }
            return Takes(name, InputBox::SourceVoltage, value);
        case Option::Rg:
            if (const std::optional<double> rg = ReadSourceResistance(text)) {
                pulses.dSourceResistance = *rg;
                bOfPulses = true;
                return {};
            }
            return Takes(name, InputBox::SourceResistance, value);
        case Option::Rl:
            if (const std::optional<Resistance> rl = ReadPulseLoadResistance(text)) {
                pulses.load = *rl;
                bOfPulses = true;
                return {};
            }
            return Takes(name, InputBox::PulseLoadResistance, value);
        case Option::Width:
            if (const std::optional<int> width = ReadPulseWidth(text)) {
                pulses.nPulseWidthSteps = *width;
                bOfPulses = true;
                return {};
            }
            return Takes(name, InputBox::PulseWidth, value);
        case Option::Waveform:
            if (const std::optional<Waveform> waveform = WaveformOfWord(text)) {
                pulses.waveform = *waveform;
                bOfPulses = true;
                return {};
            }
            return u8"--waveform takes step, pulse or sine, not " + Quoted(value);
        case Option::Help:
        case Option::Version:
            break;
    }
    return {};
}

}  // namespace

LabCommandLine ReadLabCommandLine(const std::vector<std::string_view>& words) {
    LabCommandLine result;
    bool bHelp = false;
    bool bVersion = false;
    std::optional<std::string_view> pulsesOption;    // the first given
    std::optional<std::string_view> standingOption;  // --load
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (!word.starts_with("--")) {
            return Error(u8"unexpected argument " + Quoted(word));
        }
        const std::size_t nEquals = word.find('=');
        const std::string_view name = word.substr(0, nEquals);
        const OptionEntry* entry = Find(name);
        if (entry == nullptr) {
            return Error(u8"unknown option " + Quoted(name));
        }
        if (!entry->bTakesValue) {
            if (nEquals != std::string_view::npos) {
                return Error(u8"option " + Quoted(name) + u8" takes no value");
            }
            (entry->option == Option::Help ? bHelp : bVersion) = true;
            continue;
        }
        std::string_view value;
        if (nEquals != std::string_view::npos) {
            value = word.substr(nEquals + 1);
        } else if (i + 1 < words.size()) {
            value = words[++i];
        } else {
            return Error(u8"option " + Quoted(name) + u8" wants a value");
        }
        bool bOfPulses = false;
        if (std::u8string sError = Apply(entry->option, name, value, result.setup, bOfPulses);
            !sError.empty()) {
            return Error(std::move(sError));
        }
        if (bOfPulses && !pulsesOption) {
            pulsesOption = name;
        }
        if (entry->option == Option::Load) {
            standingOption = name;
        }
    }
    if (bHelp || bVersion) {
        result.action = bHelp ? LabCommandLine::Action::Help : LabCommandLine::Action::Version;
        return result;
    }
    if (result.setup.lesson == Lesson::StandingWaves && pulsesOption) {
        return Error(FromAscii(*pulsesOption) +
                     u8" is an input of the pulses lesson: add --lesson pulses");
    }
    if (result.setup.lesson == Lesson::Pulses && standingOption) {
        return Error(u8"--load is an input of the standing-waves lesson, not of --lesson pulses");
    }
    return result;
}

LabCommandLine ReadLabCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> words;
    for (int i = 1; i < argc; ++i) {
        words.emplace_back(argv[i]);
    }
    return ReadLabCommandLine(words);
}

std::u8string LabCommandLineHelp() {
    return u8"Usage: tarvelo-lab [OPTION]...\n"
           u8"Tarvelo Lab: standing waves on a line with any load, and pulses bouncing between\n"
           u8"a source and a load, each shown in linked views.\n"
           u8"\n"
           u8"Standing waves (the lesson that opens unless told otherwise):\n"
           u8"  --load R|R+Xj|R-Xj|open  the load in ohms, e.g. 50-25j or 0+75j (default 100)\n"
           u8"  --z0 OHMS                the line impedance, more than 0 (default 75)\n"
           u8"\n"
           u8"Pulses and reflections:\n"
           u8"  --lesson pulses          open this lesson\n"
           u8"  --vg VOLTS               the source voltage (default 1)\n"
           u8"  --rg OHMS                the source resistance, 0 or more (default 25)\n"
           u8"  --z0 OHMS                the line impedance, more than 0 (default 75)\n"
           u8"  --rl OHMS|open           the load resistance, 0 or more, or open (default 225)\n"
           u8"  --width DELAYS           the pulse width, a multiple of 0.05 from 0.05 to 2\n"
           u8"                           (default 0.25)\n"
           u8"  --waveform step|pulse|sine  the source's waveform (default step)\n"
           u8"\n"
           u8"  --lesson standing        open the standing-waves lesson\n"
           u8"  --help                   show this help and exit\n"
           u8"  --version                show the version and exit\n"
           u8"\n"
           u8"Numbers take a point or a comma as the decimal separator, and an exponent\n"
           u8"(1e3). An option's value follows as the next word or after '=' (--z0=50).\n";
}

}  // namespace lab
