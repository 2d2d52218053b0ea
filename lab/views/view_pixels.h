// How the views turn the physics' numbers into pixels, the same on every
// build: a value is scaled with one IEEE multiplication (or the few written
// at each use, in that order), and the product taken to the nearest whole
// pixel, a half away from zero, exactly (by truncation and the fraction left,
// never by a C library's round, which not every build gets right). Nothing
// else is rounded on the way, so Linux, Windows and the web compute the same
// pixel.
// The values themselves come from the physics library; where they pass
// through the C library's cos and sin a build could differ in the last bit,
// which moves a pixel only when a product lies within that bit of a half;
// the reference pictures check the states they draw.
#pragma once

namespace lab {

// Pixels beyond this distance are drawn at it: far outside every view, and
// small enough that sums of coordinates never overflow.
inline constexpr int kFarPixels = 1 << 20;

// The nearest whole number to dValue, halves away from zero, within
// +-kFarPixels; 0 for a value that is not a number.
int RoundToPixel(double dValue);

}  // namespace lab
