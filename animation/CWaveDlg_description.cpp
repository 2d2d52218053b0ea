// The strips in words, for a screen reader.
#include "animation/CWaveDlg.h"
#include "animation/wave_state.h"
#include "model/strip_descriptions.h"
#include "res/resource.h"

namespace {

// The strips' ids as drawn regions of the client area.
constexpr UINT kIncidentStrip = 1;
constexpr UINT kReflectedStrip = 2;
constexpr UINT kTotalStrip = 3;

}  // namespace

void CWaveDlg::UpdateStripDescriptions() {
    const StripDescriptions descriptions =
        DescribeStrips(g_dGamma, m_runState, m_bAccumulate != FALSE);
    SetAccessibleRegion(kIncidentStrip, &m_rectIncident, INCIDENT_STRIP_NAME,
                        descriptions.sIncident.c_str());
    SetAccessibleRegion(kReflectedStrip, &m_rectReflected, REFLECTED_STRIP_NAME,
                        descriptions.sReflected.c_str());
    SetAccessibleRegion(kTotalStrip, &m_rectTotal, TOTAL_STRIP_NAME, descriptions.sTotal.c_str());
}
