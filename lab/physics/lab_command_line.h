// The command line of tarvelo-lab, for a teacher's launcher:
//
//   tarvelo-lab [--lesson standing] [--load R|R+Xj|R-Xj|open] [--z0 OHMS]
//   tarvelo-lab --lesson pulses [--vg VOLTS] [--rg OHMS] [--z0 OHMS]
//               [--rl OHMS|open] [--width DELAYS] [--waveform step|pulse|sine]
//
// Options take their value as the next word or after "=". Each lesson's
// options belong to it; a value takes what the box of the same name takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lab/physics/lab_setup.h"

namespace lab {

struct LabCommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    LabSetup setup;        // the defaults, with what the options gave
    std::u8string sError;  // for Action::Error: what is wrong, in one line
};

// The words after the program's name.
LabCommandLine ReadLabCommandLine(const std::vector<std::string_view>& words);
LabCommandLine ReadLabCommandLine(int argc, const char* const* argv);

// What --help prints.
std::u8string LabCommandLineHelp();

}  // namespace lab
