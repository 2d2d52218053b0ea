#include "lab/physics/standing_wave_readouts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lab/physics/impedance.h"
#include "lab/physics/standing_wave.h"
#include "utf8_bytes.h"

namespace {

using lab::Impedance;
using lab::StandingWave;
using lab::StandingWaveReadouts;

constexpr Impedance Ohms(double dResistance, double dReactance) {
    return {.dResistance = dResistance, .dReactance = dReactance, .bOpen = false};
}
constexpr Impedance kOpen{.bOpen = true};

// Every readout, in the dialog's order, as bytes that print.
std::vector<std::string> Fields(const StandingWaveReadouts& r) {
    return {Utf8(r.sReflection),
            Utf8(r.sVswr),
            Utf8(r.sReturnLoss),
            Utf8(r.sVmin),
            Utf8(r.sVmax),
            Utf8(r.sFirstMinimum),
            Utf8(r.sFirstMaximum),
            Utf8(r.sCursorDistance),
            Utf8(r.sCursorReflection),
            Utf8(r.sCursorImpedance),
            Utf8(r.sCursorVoltage)};
}

struct Case {
    std::string_view name;
    Impedance load;
    double dLineImpedance;
    int nCursor;
    StandingWaveReadouts expected;
};

// Every readout for loads worked from the formulas with 50-digit arithmetic
// (worked_standing_waves.py prints these rows): the presets, matched, short
// and open, purely reactive loads, and others on 50 and 300 ohm lines.
TEST(StandingWaveReadouts, WorkedLoads) {
    const Case cases[] = {
        {"matched",
         Ohms(75.0, 0.0),
         75.0,
         25,
         {u8"0.0000", u8"1.0000", u8"\u221e dB", u8"1.0000", u8"1.0000", u8"none", u8"none",
          u8"0.1250 \u03bb", u8"0.0000", u8"75.0000 + j0.0000 \u03a9", u8"1.0000"}},
        {"short",
         Ohms(0.0, 0.0),
         75.0,
         25,
         {u8"1.0000 \u2220 180.0000\u00b0", u8"\u221e", u8"0.0000 dB", u8"0.0000", u8"2.0000",
          u8"0.0000 \u03bb", u8"0.2500 \u03bb", u8"0.1250 \u03bb", u8"1.0000 \u2220 90.0000\u00b0",
          u8"0.0000 + j75.0000 \u03a9", u8"1.4142"}},
        {"short at a quarter wave",
         Ohms(0.0, 0.0),
         75.0,
         50,
         {u8"1.0000 \u2220 180.0000\u00b0", u8"\u221e", u8"0.0000 dB", u8"0.0000", u8"2.0000",
          u8"0.0000 \u03bb", u8"0.2500 \u03bb", u8"0.2500 \u03bb", u8"1.0000 \u2220 0.0000\u00b0",
          u8"\u221e", u8"2.0000"}},
        {"open",
         kOpen,
         75.0,
         25,
         {u8"1.0000 \u2220 0.0000\u00b0", u8"\u221e", u8"0.0000 dB", u8"0.0000", u8"2.0000",
          u8"0.2500 \u03bb", u8"0.0000 \u03bb", u8"0.1250 \u03bb", u8"1.0000 \u2220 -90.0000\u00b0",
          u8"0.0000 - j75.0000 \u03a9", u8"1.4142"}},
        {"open at a half wave",
         kOpen,
         75.0,
         100,
         {u8"1.0000 \u2220 0.0000\u00b0", u8"\u221e", u8"0.0000 dB", u8"0.0000", u8"2.0000",
          u8"0.2500 \u03bb", u8"0.0000 \u03bb", u8"0.5000 \u03bb", u8"1.0000 \u2220 0.0000\u00b0",
          u8"\u221e", u8"2.0000"}},
        {"25 ohms",
         Ohms(25.0, 0.0),
         75.0,
         37,
         {u8"0.5000 \u2220 180.0000\u00b0", u8"3.0000", u8"6.0206 dB", u8"0.5000", u8"1.5000",
          u8"0.0000 \u03bb", u8"0.2500 \u03bb", u8"0.1850 \u03bb", u8"0.5000 \u2220 46.8000\u00b0",
          u8"99.4778 + j96.6882 \u03a9", u8"1.3909"}},
        {"225 ohms",
         Ohms(225.0, 0.0),
         75.0,
         50,
         {u8"0.5000 \u2220 0.0000\u00b0", u8"3.0000", u8"6.0206 dB", u8"0.5000", u8"1.5000",
          u8"0.2500 \u03bb", u8"0.0000 \u03bb", u8"0.2500 \u03bb", u8"0.5000 \u2220 180.0000\u00b0",
          u8"25.0000 + j0.0000 \u03a9", u8"0.5000"}},
        {"75 + j75",
         Ohms(75.0, 75.0),
         75.0,
         25,
         {u8"0.4472 \u2220 63.4349\u00b0", u8"2.6180", u8"6.9897 dB", u8"0.5528", u8"1.4472",
          u8"0.3381 \u03bb", u8"0.0881 \u03bb", u8"0.1250 \u03bb", u8"0.4472 \u2220 -26.5651\u00b0",
          u8"150.0000 - j75.0000 \u03a9", u8"1.4142"}},
        {"75 + j75 far out",
         Ohms(75.0, 75.0),
         75.0,
         399,
         {u8"0.4472 \u2220 63.4349\u00b0", u8"2.6180", u8"6.9897 dB", u8"0.5528", u8"1.4472",
          u8"0.3381 \u03bb", u8"0.0881 \u03bb", u8"1.9950 \u03bb", u8"0.4472 \u2220 67.0349\u00b0",
          u8"70.5035 + j72.5778 \u03a9", u8"1.2446"}},
        {"75 - j75",
         Ohms(75.0, -75.0),
         75.0,
         25,
         {u8"0.4472 \u2220 -63.4349\u00b0", u8"2.6180", u8"6.9897 dB", u8"0.5528", u8"1.4472",
          u8"0.1619 \u03bb", u8"0.4119 \u03bb", u8"0.1250 \u03bb",
          u8"0.4472 \u2220 -153.4349\u00b0", u8"30.0000 - j15.0000 \u03a9", u8"0.6325"}},
        {"inductor j75",
         Ohms(0.0, 75.0),
         75.0,
         25,
         {u8"1.0000 \u2220 90.0000\u00b0", u8"\u221e", u8"0.0000 dB", u8"0.0000", u8"2.0000",
          u8"0.3750 \u03bb", u8"0.1250 \u03bb", u8"0.1250 \u03bb", u8"1.0000 \u2220 0.0000\u00b0",
          u8"\u221e", u8"2.0000"}},
        {"inductor j75 beyond",
         Ohms(0.0, 75.0),
         75.0,
         60,
         {u8"1.0000 \u2220 90.0000\u00b0", u8"\u221e", u8"0.0000 dB", u8"0.0000", u8"2.0000",
          u8"0.3750 \u03bb", u8"0.1250 \u03bb", u8"0.3000 \u03bb",
          u8"1.0000 \u2220 -126.0000\u00b0", u8"0.0000 - j38.2144 \u03a9", u8"0.9080"}},
        {"capacitor -j75",
         Ohms(0.0, -75.0),
         75.0,
         75,
         {u8"1.0000 \u2220 -90.0000\u00b0", u8"\u221e", u8"0.0000 dB", u8"0.0000", u8"2.0000",
          u8"0.1250 \u03bb", u8"0.3750 \u03bb", u8"0.3750 \u03bb", u8"1.0000 \u2220 0.0000\u00b0",
          u8"\u221e", u8"2.0000"}},
        {"default 100 ohms",
         Ohms(100.0, 0.0),
         75.0,
         0,
         {u8"0.1429 \u2220 0.0000\u00b0", u8"1.3333", u8"16.9020 dB", u8"0.8571", u8"1.1429",
          u8"0.2500 \u03bb", u8"0.0000 \u03bb", u8"0.0000 \u03bb", u8"0.1429 \u2220 0.0000\u00b0",
          u8"100.0000 + j0.0000 \u03a9", u8"1.1429"}},
        {"50 + j50 at 50",
         Ohms(50.0, 50.0),
         50.0,
         0,
         {u8"0.4472 \u2220 63.4349\u00b0", u8"2.6180", u8"6.9897 dB", u8"0.5528", u8"1.4472",
          u8"0.3381 \u03bb", u8"0.0881 \u03bb", u8"0.0000 \u03bb", u8"0.4472 \u2220 63.4349\u00b0",
          u8"50.0000 + j50.0000 \u03a9", u8"1.2649"}},
        {"50 - j25 at 50",
         Ohms(50.0, -25.0),
         50.0,
         123,
         {u8"0.2425 \u2220 -75.9638\u00b0", u8"1.6404", u8"12.3045 dB", u8"0.7575", u8"1.2425",
          u8"0.1445 \u03bb", u8"0.3945 \u03bb", u8"0.6150 \u03bb",
          u8"0.2425 \u2220 -158.7638\u00b0", u8"31.1451 - j5.8142 \u03a9", u8"0.7789"}},
        {"10 + j20 at 50",
         Ohms(10.0, 20.0),
         50.0,
         211,
         {u8"0.7071 \u2220 135.0000\u00b0", u8"5.8284", u8"3.0103 dB", u8"0.2929", u8"1.7071",
          u8"0.4375 \u03bb", u8"0.1875 \u03bb", u8"1.0550 \u03bb", u8"0.7071 \u2220 95.4000\u00b0",
          u8"15.3084 + j43.1066 \u03a9", u8"1.1691"}},
        {"3.3 - j47 at 50",
         Ohms(3.3, -47.0),
         50.0,
         1,
         {u8"0.9324 \u2220 -93.4107\u00b0", u8"28.5704", u8"0.6083 dB", u8"0.0676", u8"1.9324",
          u8"0.1203 \u03bb", u8"0.3703 \u03bb", u8"0.0050 \u03bb", u8"0.9324 \u2220 -97.0107\u00b0",
          u8"3.1164 - j44.1315 \u03a9", u8"1.2813"}},
        {"1000 - j300 at 300",
         Ohms(1000.0, -300.0),
         300.0,
         77,
         {u8"0.5708 \u2220 -10.2040\u00b0", u8"3.6601", u8"4.8699 dB", u8"0.4292", u8"1.5708",
          u8"0.2358 \u03bb", u8"0.4858 \u03bb", u8"0.3850 \u03bb", u8"0.5708 \u2220 72.5960\u00b0",
          u8"205.4593 + j332.0066 \u03a9", u8"1.2912"}},
        {"12.5 - j400 at 300",
         Ohms(12.5, -400.0),
         300.0,
         150,
         {u8"0.9705 \u2220 -73.7054\u00b0", u8"66.6933", u8"0.2605 dB", u8"0.0295", u8"1.9705",
          u8"0.1476 \u03bb", u8"0.3976 \u03bb", u8"0.7500 \u03bb", u8"0.9705 \u2220 106.2946\u00b0",
          u8"7.0244 + j224.7805 \u03a9", u8"1.1820"}},
        {"300 + j0.001 at 300",
         Ohms(300.0, 0.001),
         300.0,
         333,
         {u8"0.0000 \u2220 89.9999\u00b0", u8"1.0000", u8"115.5630 dB", u8"1.0000", u8"1.0000",
          u8"0.3750 \u03bb", u8"0.1250 \u03bb", u8"1.6650 \u03bb", u8"0.0000 \u2220 -28.8001\u00b0",
          u8"300.0009 - j0.0005 \u03a9", u8"1.0000"}},
        {"0.5 + j1e4 at 300",
         Ohms(0.5, 10000.0),
         300.0,
         42,
         {u8"1.0000 \u2220 3.4367\u00b0", u8"667266.6683", u8"0.0000 dB", u8"0.0000", u8"2.0000",
          u8"0.2548 \u03bb", u8"0.0048 \u03bb", u8"0.2100 \u03bb",
          u8"1.0000 \u2220 -147.7633\u00b0", u8"0.0005 - j86.6947 \u03a9", u8"0.5552"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const StandingWaveReadouts readouts = lab::ReadStandingWave(
            StandingWave({.load = c.load, .dLineImpedance = c.dLineImpedance}), c.nCursor);
        EXPECT_EQ(Fields(readouts), Fields(c.expected));
    }
}

TEST(StandingWaveReadouts, ImpedanceSignFollowsTheText) {
    struct SignCase {
        Impedance impedance;
        std::u8string_view text;
    };
    const SignCase cases[] = {
        {Ohms(150, -75), u8"150.0000 - j75.0000 \u03a9"},
        {Ohms(150, 75), u8"150.0000 + j75.0000 \u03a9"},
        {Ohms(0, 0), u8"0.0000 + j0.0000 \u03a9"},
        {Ohms(0, -0.0), u8"0.0000 + j0.0000 \u03a9"},
        {Ohms(100, -0.00004), u8"100.0000 + j0.0000 \u03a9"},
        {Ohms(100, -0.00005), u8"100.0000 - j0.0001 \u03a9"},
        {Ohms(1e-300, -1e-300), u8"0.0000 + j0.0000 \u03a9"},
        {kOpen, u8"\u221e"},
    };
    for (const SignCase& c : cases) {
        EXPECT_EQ(Utf8(lab::ImpedanceText(c.impedance)), Utf8(c.text));
    }
}

}  // namespace
