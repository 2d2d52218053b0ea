// Where along the line the standing-waves lesson looks: whole positions of
// 1/200 wavelength from the load toward the source, the waves view's columns
// and the cursor's stops. On whole positions the waves repeat exactly: the
// reflection coefficient every 100 (half a wavelength), the waves every 200.
#pragma once

namespace lab {

inline constexpr int kPositionsPerWavelength = 200;
inline constexpr int kPositionsPerHalfWavelength = kPositionsPerWavelength / 2;
// The cursor's stops, k = 0 to 399: two wavelengths, as the waves view shows.
inline constexpr int kCursorPositions = 2 * kPositionsPerWavelength;

// d = k / 200 wavelengths from the load.
inline double DistanceOf(int nPosition) {
    return static_cast<double>(nPosition) / kPositionsPerWavelength;
}

// nPosition taken into [0, nPeriod), also for a negative position.
inline int PositionWithin(int nPosition, int nPeriod) {
    const int nReduced = nPosition % nPeriod;
    return nReduced < 0 ? nReduced + nPeriod : nReduced;
}

}  // namespace lab
