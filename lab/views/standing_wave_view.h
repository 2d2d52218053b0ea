// What lesson 1's views draw from: a load's standing wave, the cursor at
// k = 0 to 399 (d = k / 200 wavelengths from the load) and the animation's
// phase omega t. A view that does not draw the phase ignores it.
#pragma once

#include "lab/physics/standing_wave.h"
#include "lab/physics/standing_wave_descriptions.h"
#include "lab/views/layered_view.h"

namespace lab {

class StandingWaveView : public LayeredView {
public:
    const StandingWave& Wave() const { return m_wave; }
    int Cursor() const { return m_nCursor; }
    double Phase() const { return m_dPhase; }
    bool Running() const { return m_bRunning; }

    void SetWave(const StandingWave& wave);
    // Taken into 0 to 399.
    void SetCursor(int nCursor);
    void SetPhase(double dPhase);
    // Whether the animation runs: the descriptions say so, and a running
    // one leaves out the phasors' angles. Nothing drawn changes.
    void SetRunning(bool bRunning) { m_bRunning = bRunning; }

protected:
    StandingWaveDescriptions Descriptions() const;

    enum class PhaseUse { Drawn, NotDrawn };
    StandingWaveView(SIZE size, const StandingWave& wave, int nCursor, double dPhase,
                     PhaseUse phaseUse);

private:
    StandingWave m_wave;
    int m_nCursor;
    double m_dPhase;
    PhaseUse m_phaseUse;
    bool m_bRunning = false;
};

}  // namespace lab
