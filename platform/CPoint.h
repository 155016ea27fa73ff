/*
 * Gives the plain POINT value arithmetic: the binary operators return a new point, while Offset
 * and the compound operators change this one in place.
 */
#pragma once
#include "WinTypes.h"

/// A POINT with the arithmetic the plot code uses.
class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(LONG x0, LONG y0) : POINT{x0, y0} {}
    constexpr CPoint(const POINT& p) : POINT{p} {}

    void Offset(LONG dx, LONG dy)
    {
        x += dx;
        y += dy;
    }
    // Nothing is clamped here, so each result must fit in LONG.
    CPoint operator+(const POINT& o) const { return {x + o.x, y + o.y}; }
    CPoint operator-(const POINT& o) const { return {x - o.x, y - o.y}; }
    CPoint& operator+=(const POINT& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    CPoint& operator-=(const POINT& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
};
