/*
 * Moves, combines and tests rectangles; the methods that change one work in place and return it,
 * so calls can be chained. Points on the left and top edges count as inside, those on the right
 * and bottom do not.
 */
#include "sdk/vstgui/crect.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

CRect& CRect::offset(CCoord dx, CCoord dy)
{
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
    return *this;
}

CRect& CRect::moveTo(const CPoint& point)
{
    return offset(point.x - left, point.y - top);
}

CRect& CRect::inset(CCoord dx, CCoord dy)
{
    left += dx;
    right -= dx;
    top += dy;
    bottom -= dy;
    return *this;
}

CRect& CRect::bound(const CRect& other)
{
    left = std::max(left, other.left);
    top = std::max(top, other.top);
    // Not letting right fall below left avoids a negative width: 0 to 10 bound by 20 to 30 gives
    // 20 to 20.
    right = std::max(left, std::min(right, other.right));
    bottom = std::max(top, std::min(bottom, other.bottom));
    return *this;
}

CRect& CRect::unite(const CRect& other)
{
    // Empty rectangles are left out, or a default one would stretch the union to the origin.
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return *this = other;
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
    return *this;
}

CRect& CRect::makeIntegral()
{
    left = std::floor(left + 0.5);
    top = std::floor(top + 0.5);
    right = std::floor(right + 0.5);
    bottom = std::floor(bottom + 0.5);
    return *this;
}

bool CRect::pointInside(const CPoint& point) const
{
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
}

bool CRect::rectOverlap(const CRect& other) const
{
    // Rectangles that merely share an edge do not overlap.
    return other.right > left && other.left < right && other.bottom > top && other.top < bottom;
}

bool CRect::operator==(const CRect& other) const
{
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
}

} // namespace VSTGUI
