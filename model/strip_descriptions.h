// What a screen reader is told about the three strips: a name after each
// strip's label, and a description in words of what it shows, holding the
// numbers that the readouts hold.
#pragma once

#include <string>

inline constexpr char INCIDENT_STRIP_NAME[] = "V+ incident wave";
inline constexpr char REFLECTED_STRIP_NAME[] = "V- reflected wave";
inline constexpr char TOTAL_STRIP_NAME[] = "(V+) + (V-) total";

// Where the animation stands.
enum class StripState {
    NotStarted,  // no press yet: no load impedance has been taken
    Running,     // the waves move
    Stopped,     // stopped after running
};

struct StripDescriptions {
    std::string sIncident;
    std::string sReflected;
    std::string sTotal;
};

// The descriptions for the reflection coefficient of the last press, with
// its numbers written as the readouts write them.
StripDescriptions DescribeStrips(double dGamma, StripState state, bool bAccumulate);
