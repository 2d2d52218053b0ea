// Lesson 1's descriptions and announcements as whole texts, as a screen
// reader speaks them.
#include <gtest/gtest.h>

#include "lab/physics/load_presets.h"
#include "lab/physics/standing_wave.h"
#include "lab/physics/standing_wave_announcements.h"
#include "lab/physics/standing_wave_descriptions.h"
#include "utf8_bytes.h"

namespace {

using lab::StandingWave;

StandingWave Wave(lab::Impedance load, double z0) {
    return StandingWave({.load = load, .dLineImpedance = z0});
}

const StandingWave kInductiveLoad = Wave({75, 75, false}, 75);  // Gamma = 0.4472 at 63.4349
const StandingWave kMatched = Wave({75, 0, false}, 75);
const StandingWave kShort = Wave({0, 0, false}, 75);
const StandingWave kOpen = Wave({0, 0, true}, 75);
constexpr double kPhase = 0.34159;  // one tick at speed 1

TEST(StandingWaveDescriptions, ALoadWithAReflectionWhileRunning) {
    const lab::StandingWaveDescriptions d =
        lab::DescribeStandingWave(kInductiveLoad, 25, kPhase, true);
    EXPECT_EQ(Utf8(d.sWaves),
              "Waves: two wavelengths of line with the load at the right. The incident wave, "
              "amplitude 1, travels toward the load; the reflected wave, amplitude 0.4472, "
              "travels back toward the source. The total lies within an envelope from Vmin "
              "0.5528 to Vmax 1.4472: maxima at 0.0881, 0.5881, 1.0881 and 1.5881 wavelengths "
              "from the load, minima at 0.3381, 0.8381, 1.3381 and 1.8381 wavelengths. The "
              "cursor is at 0.1250 wavelengths. The waves are moving.");
    EXPECT_EQ(Utf8(d.sSmithChart),
              "Smith chart: the load at 0.4472 at 63.4349 degrees, on the VSWR 2.6180 circle; "
              "the cursor 0.1250 wavelengths toward the source, at 0.4472 at -26.5651 degrees, "
              "where the impedance is 150.0000 - j75.0000 ohms.");
    EXPECT_EQ(Utf8(d.sPhasors),
              "Phasors at the cursor, 0.1250 wavelengths from the load: the incident of length "
              "1, the reflected of length 0.4472 and their total of length 1.4142, the voltage "
              "amplitude there. They turn together counterclockwise.");
}

// Paused, the phasors' angles at that moment join in (19.5717 degrees of
// omega t, plus 90 for the quarter wave).
TEST(StandingWaveDescriptions, PausedViewsSayWhereThePhasorsStand) {
    const lab::StandingWaveDescriptions d =
        lab::DescribeStandingWave(kInductiveLoad, 50, kPhase, false);
    EXPECT_EQ(Utf8(d.sPhasors),
              "Phasors at the cursor, 0.2500 wavelengths from the load: the incident of length "
              "1, the reflected of length 0.4472 and their total of length 0.8944, the voltage "
              "amplitude there. Paused with the incident at 109.5717 degrees, the reflected at "
              "-6.9934 degrees, the total at 83.0066 degrees.");
    EXPECT_TRUE(
        Utf8(d.sWaves).ends_with("The cursor is at 0.2500 wavelengths. The waves are paused."));
}

TEST(StandingWaveDescriptions, MatchedShortAndOpen) {
    const lab::StandingWaveDescriptions matched =
        lab::DescribeStandingWave(kMatched, 50, kPhase, false);
    EXPECT_EQ(Utf8(matched.sWaves),
              "Waves: two wavelengths of line with the load at the right. The incident wave, "
              "amplitude 1, travels toward the load. The load is matched: there is no reflected "
              "wave, and the total keeps amplitude 1.0000 all along the line. The cursor is at "
              "0.2500 wavelengths. The waves are paused.");
    EXPECT_EQ(Utf8(matched.sSmithChart),
              "Smith chart: the load at the centre, matched; the cursor 0.2500 wavelengths "
              "toward the source stays at the centre, where the impedance is 75.0000 + j0.0000 "
              "ohms.");
    EXPECT_EQ(Utf8(matched.sPhasors),
              "Phasors at the cursor, 0.2500 wavelengths from the load: the incident of length "
              "1 and no reflected one, so that the total is the incident, of length 1.0000. "
              "Paused with the incident at 109.5717 degrees, the total at 109.5717 degrees.");

    EXPECT_EQ(Utf8(lab::DescribeStandingWave(kShort, 50, kPhase, true).sSmithChart),
              "Smith chart: the load at 1.0000 at 180.0000 degrees, on the rim, the circle of "
              "infinite VSWR; the cursor 0.2500 wavelengths toward the source, at 1.0000 at "
              "0.0000 degrees, where the impedance is infinite.");
    // At a minimum the total has no length, and so no angle to tell.
    EXPECT_TRUE(Utf8(lab::DescribeStandingWave(kOpen, 50, kPhase, false).sPhasors)
                    .ends_with("their total of length 0.0000, the voltage amplitude there. "
                               "Paused with the incident at 109.5717 degrees, the reflected at "
                               "-70.4283 degrees."));
}

TEST(StandingWaveAnnouncements, PressesSayTheStateAndTheNumbers) {
    EXPECT_EQ(Utf8(lab::AnnounceStartPause(true, kInductiveLoad)),
              "Started. Reflection coefficient 0.4472 at 63.4349 degrees, VSWR 2.6180, Vmin "
              "0.5528, Vmax 1.4472.");
    EXPECT_EQ(Utf8(lab::AnnounceStartPause(false, kShort)),
              "Paused. Reflection coefficient 1.0000 at 180.0000 degrees, VSWR infinite, Vmin "
              "0.0000, Vmax 2.0000.");
    EXPECT_EQ(Utf8(lab::AnnounceStartPause(true, kMatched)),
              "Started. Reflection coefficient 0.0000, VSWR 1.0000, Vmin 1.0000, Vmax 1.0000.");
    // cos(0.34159 + pi/4) + 0.4472 cos(0.34159 - pi/4 + 63.4349 degrees)
    EXPECT_EQ(Utf8(lab::AnnounceStep(kInductiveLoad, 25, kPhase)),
              "One frame forward. Total voltage at the cursor 0.7818.");
    EXPECT_EQ(Utf8(lab::AnnouncePreset(lab::LoadPreset::Capacitor, Wave({0, -75, false}, 75))),
              "Preset load -j75 ohms (a capacitor). Reflection coefficient 1.0000 at -90.0000 "
              "degrees, VSWR infinite, Vmin 0.0000, Vmax 2.0000.");
}

}  // namespace
