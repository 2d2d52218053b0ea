#!/usr/bin/env python3
"""Works the lesson-1 readouts from the formulas with 50-digit arithmetic,
independently of the library, and prints them as rows of the table in
standing_wave_readouts_test.cpp. A value within 1e-9 of a rounding tie at the
fourth decimal is refused: the double arithmetic could round it either way.

    python3 worked_standing_waves.py > rows.txt
"""
from mpmath import mp, mpf, mpc, exp, pi, log10, arg, fabs

mp.dps = 50
TIE = mpf("1e-9")


def readout(value):
    """Four decimals, halves away from zero, "-" as the minus sign."""
    if fabs(value) < mpf("1e-30"):
        value = mpf(0)
    scaled = fabs(value) * 10000
    fraction = scaled - mp.floor(scaled)
    if fabs(fraction - mpf("0.5")) < TIE * 10000:
        raise ValueError(f"{value} is too close to a tie")
    whole = int(mp.floor(scaled + mpf("0.5")))
    text = f"{whole // 10000}.{whole % 10000:04d}"
    return ("-" if value < 0 and whole != 0 else "") + text


def degrees(z):
    angle = arg(z) * 180 / pi
    if angle <= -180:
        angle += 360
    return angle


def reflection_text(g):
    if fabs(g) < mpf("1e-30"):
        return "0.0000"
    return f"{readout(fabs(g))} \\u2220 {readout(degrees(g))}\\u00b0"


def impedance_text(z):
    if z is None:
        return "\\u221e"
    x = z.imag if fabs(z.imag) > mpf("1e-30") else mpf(0)
    xs = readout(fabs(x))
    sign = "-" if x < 0 and xs != "0.0000" else "+"
    return f"{readout(z.real)} {sign} j{xs} \\u03a9"


def row(name, r, x, z0, k, open_=False):
    r, x, z0 = mpf(r), mpf(x), mpf(z0)
    if open_:
        gamma = mpc(1, 0)
    else:
        zl = mpc(r, x)
        gamma = (zl - z0) / (zl + z0)
    g = fabs(gamma)
    d = mpf(k) / 200
    gamma_d = gamma * exp(mpc(0, -4) * pi * d)
    if fabs(gamma_d - 1) < mpf("1e-40"):
        zd = None
    else:
        zd = z0 * (1 + gamma_d) / (1 - gamma_d)
    vd = exp(mpc(0, 2) * pi * d) * (1 + gamma_d)
    if g < mpf("1e-30"):
        vswr = "1.0000"
        rl = "\\u221e dB"
        first_min = first_max = "none"
    else:
        vswr = "\\u221e" if fabs(g - 1) < mpf("1e-40") else readout((1 + g) / (1 - g))
        rl = readout(-20 * log10(g)) + " dB"
        theta = degrees(gamma)
        theta_p = theta + 360 if theta < 0 else theta
        dmax = theta_p / 720
        dmin = dmax + mpf("0.25") if dmax < mpf("0.25") else dmax - mpf("0.25")
        first_max = readout(dmax) + " \\u03bb"
        first_min = readout(dmin) + " \\u03bb"
    fields = [
        reflection_text(gamma), vswr, rl, readout(1 - g), readout(1 + g), first_min, first_max,
        readout(d) + " \\u03bb", reflection_text(gamma_d), impedance_text(zd), readout(fabs(vd)),
    ]
    load = "kOpen" if open_ else f"Ohms({mp.nstr(r, 17)}, {mp.nstr(x, 17)})"
    quoted = ", ".join(f'u8"{f}"' for f in fields)
    print(f'        {{"{name}", {load}, {mp.nstr(z0, 17)}, {k}, {{{quoted}}}}},')


CASES = [
    # name, R, X, Z0, cursor k
    ("matched", 75, 0, 75, 25),
    ("short", 0, 0, 75, 25),
    ("short at a quarter wave", 0, 0, 75, 50),
    ("open", None, None, 75, 25),
    ("open at a half wave", None, None, 75, 100),
    ("25 ohms", 25, 0, 75, 37),
    ("225 ohms", 225, 0, 75, 50),
    ("75 + j75", 75, 75, 75, 25),
    ("75 + j75 far out", 75, 75, 75, 399),
    ("75 - j75", 75, -75, 75, 25),
    ("inductor j75", 0, 75, 75, 25),
    ("inductor j75 beyond", 0, 75, 75, 60),
    ("capacitor -j75", 0, -75, 75, 75),
    ("default 100 ohms", 100, 0, 75, 0),
    ("50 + j50 at 50", 50, 50, 50, 0),
    ("50 - j25 at 50", 50, -25, 50, 123),
    ("10 + j20 at 50", 10, 20, 50, 211),
    ("3.3 - j47 at 50", "3.3", -47, 50, 1),
    ("1000 - j300 at 300", 1000, -300, 300, 77),
    ("12.5 - j400 at 300", "12.5", -400, 300, 150),
    ("300 + j0.001 at 300", 300, "0.001", 300, 333),
    ("0.5 + j1e4 at 300", "0.5", 10000, 300, 42),
]

for name, r, x, z0, k in CASES:
    if r is None:
        row(name, 0, 0, z0, k, open_=True)
    else:
        row(name, r, x, z0, k)
