#include "lab/physics/load_presets.h"

#include <array>

namespace lab {
namespace {

struct PresetEntry {
    LoadPreset preset;
    std::u8string_view listText;
    std::u8string_view spoken;
    Impedance load;  // for Matched, replaced by the line's impedance
};

constexpr Impedance Ohms(double dResistance, double dReactance) {
    return {.dResistance = dResistance, .dReactance = dReactance, .bOpen = false};
}

constexpr std::array kEntries = {
    PresetEntry{LoadPreset::Short, u8"short (0)", u8"short (0)", Ohms(0, 0)},
    PresetEntry{LoadPreset::Open, u8"open", u8"open", Impedance{.bOpen = true}},
    PresetEntry{LoadPreset::Matched, u8"matched (Z0)", u8"matched (Z0)", Ohms(0, 0)},
    PresetEntry{LoadPreset::Ohms25, u8"25 \u03a9", u8"25 ohms", Ohms(25, 0)},
    PresetEntry{LoadPreset::Ohms225, u8"225 \u03a9", u8"225 ohms", Ohms(225, 0)},
    PresetEntry{LoadPreset::InductiveLoad, u8"75 + j75 \u03a9", u8"75 + j75 ohms", Ohms(75, 75)},
    PresetEntry{LoadPreset::CapacitiveLoad, u8"75 - j75 \u03a9", u8"75 - j75 ohms", Ohms(75, -75)},
    PresetEntry{LoadPreset::Inductor, u8"j75 \u03a9 (an inductor)", u8"j75 ohms (an inductor)",
                Ohms(0, 75)},
    PresetEntry{LoadPreset::Capacitor, u8"-j75 \u03a9 (a capacitor)", u8"-j75 ohms (a capacitor)",
                Ohms(0, -75)},
};

constexpr std::array<LoadPreset, kEntries.size()> kOrder = [] {
    std::array<LoadPreset, kEntries.size()> order{};
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        order[i] = kEntries[i].preset;
    }
    return order;
}();

const PresetEntry& EntryOf(LoadPreset preset) {
    for (const PresetEntry& entry : kEntries) {
        if (entry.preset == preset) {
            return entry;
        }
    }
    return kEntries.front();
}

}  // namespace

std::span<const LoadPreset> AllLoadPresets() {
    return kOrder;
}

std::u8string_view PresetListText(LoadPreset preset) {
    return EntryOf(preset).listText;
}

std::u8string_view PresetSpokenName(LoadPreset preset) {
    return EntryOf(preset).spoken;
}

Impedance PresetLoad(LoadPreset preset, double dLineImpedance) {
    if (preset == LoadPreset::Matched) {
        return Ohms(dLineImpedance, 0);
    }
    return EntryOf(preset).load;
}

std::optional<LoadPreset> PresetOf(const Impedance& load, double dLineImpedance) {
    for (const LoadPreset preset : kOrder) {
        const Impedance presetLoad = PresetLoad(preset, dLineImpedance);
        const bool bSame = presetLoad.bOpen
                               ? load.bOpen
                               : !load.bOpen && presetLoad.dResistance == load.dResistance &&
                                     presetLoad.dReactance == load.dReactance;
        if (bSame) {
            return preset;
        }
    }
    return std::nullopt;
}

}  // namespace lab
