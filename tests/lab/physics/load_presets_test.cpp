#include "lab/physics/load_presets.h"

#include <gtest/gtest.h>

#include <optional>

#include "utf8_bytes.h"

namespace {

using lab::Impedance;
using lab::LoadPreset;

TEST(LoadPresets, ListTextsAndLoadsInOrder) {
    struct Case {
        LoadPreset preset;
        const char* listText;
        const char* spoken;
        Impedance load;  // on a 75-ohm line
    };
    const Case cases[] = {
        {LoadPreset::Short, "short (0)", "short (0)", {0, 0, false}},
        {LoadPreset::Open, "open", "open", {0, 0, true}},
        {LoadPreset::Matched, "matched (Z0)", "matched (Z0)", {75, 0, false}},
        {LoadPreset::Ohms25, "25 \u03a9", "25 ohms", {25, 0, false}},
        {LoadPreset::Ohms225, "225 \u03a9", "225 ohms", {225, 0, false}},
        {LoadPreset::InductiveLoad, "75 + j75 \u03a9", "75 + j75 ohms", {75, 75, false}},
        {LoadPreset::CapacitiveLoad, "75 - j75 \u03a9", "75 - j75 ohms", {75, -75, false}},
        {LoadPreset::Inductor,
         "j75 \u03a9 (an inductor)",
         "j75 ohms (an inductor)",
         {0, 75, false}},
        {LoadPreset::Capacitor,
         "-j75 \u03a9 (a capacitor)",
         "-j75 ohms (a capacitor)",
         {0, -75, false}},
    };
    ASSERT_EQ(lab::AllLoadPresets().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.listText);
        EXPECT_EQ(lab::AllLoadPresets()[i], c.preset);
        EXPECT_EQ(Utf8(lab::PresetListText(c.preset)), c.listText);
        EXPECT_EQ(Utf8(lab::PresetSpokenName(c.preset)), c.spoken);
        EXPECT_EQ(lab::PresetLoad(c.preset, 75.0), c.load);
        EXPECT_EQ(lab::PresetOf(c.load, 75.0), c.preset);
    }
}

TEST(LoadPresets, MatchedFollowsTheLine) {
    EXPECT_EQ(lab::PresetLoad(LoadPreset::Matched, 50.0), (Impedance{50, 0, false}));
    EXPECT_EQ(lab::PresetOf({50, 0, false}, 50.0), LoadPreset::Matched);
    // On a 25-ohm line a 25-ohm load is matched first of all.
    EXPECT_EQ(lab::PresetOf({25, 0, false}, 25.0), LoadPreset::Matched);
    EXPECT_EQ(lab::PresetOf({75, 0, false}, 50.0), std::nullopt);
    EXPECT_EQ(lab::PresetOf({75, 75.0000001, false}, 75.0), std::nullopt);
}

}  // namespace
