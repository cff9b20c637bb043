#pragma once

#include "sdk/vstgui/vstguifwd.h"

namespace VSTGUI {

struct CRect;

// A point or a size in logical coordinates.
struct CPoint
{
    constexpr CPoint() = default;
    constexpr CPoint(CCoord x, CCoord y) : x(x), y(y) {}

    CPoint& offset(CCoord dx, CCoord dy)
    {
        x += dx;
        y += dy;
        return *this;
    }
    CPoint& offset(const CPoint& delta) { return offset(delta.x, delta.y); }
    CPoint& offsetInverse(const CPoint& delta) { return offset(-delta.x, -delta.y); }
    CPoint& operator()(CCoord newX, CCoord newY)
    {
        x = newX;
        y = newY;
        return *this;
    }
    // True when the point lies inside the rectangle, its right and bottom edges excluded.
    bool isInside(const CRect& rect) const;
    // Rounds both coordinates to the nearest whole number.
    CPoint& makeIntegral();

    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const CPoint& other) const { return !(*this == other); }
    CPoint operator+(const CPoint& other) const { return {x + other.x, y + other.y}; }
    CPoint operator-(const CPoint& other) const { return {x - other.x, y - other.y}; }
    CPoint& operator+=(const CPoint& other) { return offset(other); }
    CPoint& operator-=(const CPoint& other) { return offsetInverse(other); }

    CCoord x {0};
    CCoord y {0};
};

} // namespace VSTGUI
