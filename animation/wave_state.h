// The animation's state that lives for the whole process: the reflection
// coefficient of the last Start/Stop press and the number of the frame on
// screen.
#pragma once

#include <cstdint>

#include "platform/framework/win_types.h"

// Written only by OnStart; read by the drawing. 1.0 until the first press.
extern double g_dGamma;

// The frame on screen: 1 at process start, 0 after a Stop, advanced by each
// drawing tick up to LAST_FRAME, after which a tick wraps it to 1.
extern std::int32_t g_nFrame;

inline constexpr std::int32_t LAST_FRAME = 20002;

// Timer 1 of the main dialog drives the animation, one tick every 85 ms.
inline constexpr UINT_PTR TIMER_TICK = 1;
inline constexpr UINT TICK_PERIOD_MS = 85;
