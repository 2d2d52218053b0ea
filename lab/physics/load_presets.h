// The "Preset load" list of lesson 1: loads that show one idea each, from a
// short circuit to a pure capacitor. Choosing one fills R and X.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "lab/physics/impedance.h"

namespace lab {

enum class LoadPreset {
    Short,
    Open,
    Matched,
    Ohms25,
    Ohms225,
    InductiveLoad,   // 75 + j75
    CapacitiveLoad,  // 75 - j75
    Inductor,        // j75
    Capacitor,       // -j75
};

// In the list's order.
std::span<const LoadPreset> AllLoadPresets();

// The list's text, e.g. "75 + j75 Ω", "j75 Ω (an inductor)".
std::u8string_view PresetListText(LoadPreset preset);
// The same for a screen reader to say, with "ohms" for the sign.
std::u8string_view PresetSpokenName(LoadPreset preset);

// The load; "matched" is the line's own impedance.
Impedance PresetLoad(LoadPreset preset, double dLineImpedance);

// The first preset whose load this is exactly, so that the list can show
// what the boxes hold.
std::optional<LoadPreset> PresetOf(const Impedance& load, double dLineImpedance);

}  // namespace lab
