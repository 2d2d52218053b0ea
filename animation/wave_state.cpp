#include "animation/wave_state.h"

double g_dGamma = 1.0;
std::int32_t g_nFrame = 1;
