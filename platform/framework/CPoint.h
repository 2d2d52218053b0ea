// A point in client pixels, as mouse handlers receive it.
#pragma once

#include "platform/framework/win_types.h"

class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int initX, int initY) : POINT{initX, initY} {}
    constexpr explicit CPoint(POINT p) : POINT(p) {}
    // A mouse message's lParam.
    constexpr explicit CPoint(LPARAM lParam) : POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)} {}

    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};
