// The web page's address fragment: "lab.html#R=50&X=-25&Z0=50" opens lesson 1
// with that load, "lab.html#lesson=pulses&Rg=25&RL=open" lesson 2. Keys are
// R, X, Z0 (lesson 1), lesson, Vg, Rg, Z0, RL, w, waveform (lesson 2), in any
// case; values are percent-decoded and take what the boxes take. The page
// writes the fragment anew as the inputs change, so a link opens the setup.
#pragma once

#include <string>
#include <string_view>

#include "lab/physics/lab_setup.h"

namespace lab {

struct FragmentReading {
    LabSetup setup;          // the defaults, with every setting that could be read
    std::u8string sMessage;  // what was ignored and why; empty when nothing was
};

// With or without the leading "#". Unknown keys, bad values and settings of
// the other lesson are ignored, and the message says so, one sentence each
// for the first few.
FragmentReading ReadAddressFragment(std::string_view fragment);

// The fragment (without "#") for a setup: the open lesson's inputs only,
// e.g. "R=50&X=-25&Z0=50" or
// "lesson=pulses&Vg=1&Rg=25&Z0=75&RL=open&w=0.25&waveform=step".
std::string AddressFragmentOf(const LabSetup& setup);

}  // namespace lab
