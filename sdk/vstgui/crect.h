#pragma once

#include "sdk/vstgui/cpoint.h"

namespace VSTGUI {

// A rectangle (left, top, right, bottom) in logical coordinates.
struct CRect
{
    constexpr CRect() = default;
    constexpr CRect(CCoord left, CCoord top, CCoord right, CCoord bottom)
    : left(left), top(top), right(right), bottom(bottom)
    {}
    // A rectangle from its top-left corner and its size.
    constexpr CRect(const CPoint& origin, const CPoint& size)
    : left(origin.x), top(origin.y), right(origin.x + size.x), bottom(origin.y + size.y)
    {}

    CCoord getWidth() const { return right - left; }
    CCoord getHeight() const { return bottom - top; }
    CRect& setWidth(CCoord width)
    {
        right = left + width;
        return *this;
    }
    CRect& setHeight(CCoord height)
    {
        bottom = top + height;
        return *this;
    }
    CPoint getTopLeft() const { return {left, top}; }
    CPoint getBottomRight() const { return {right, bottom}; }
    CPoint getSize() const { return {getWidth(), getHeight()}; }
    CPoint getCenter() const { return {left + getWidth() * 0.5, top + getHeight() * 0.5}; }
    CRect& setTopLeft(const CPoint& point)
    {
        left = point.x;
        top = point.y;
        return *this;
    }
    CRect& setSize(const CPoint& size)
    {
        setWidth(size.x);
        return setHeight(size.y);
    }
    bool isEmpty() const { return right <= left || bottom <= top; }

    CRect& offset(CCoord dx, CCoord dy);
    CRect& offset(const CPoint& delta) { return offset(delta.x, delta.y); }
    CRect& offsetInverse(const CPoint& delta) { return offset(-delta.x, -delta.y); }
    // Moves the rectangle so that its top-left corner is at the point, keeping its size.
    CRect& moveTo(const CPoint& point);
    CRect& inset(CCoord dx, CCoord dy);
    CRect& extend(CCoord dx, CCoord dy) { return inset(-dx, -dy); }
    // The intersection with the other rectangle; an empty rectangle when they do not overlap.
    CRect& bound(const CRect& other);
    CRect& unite(const CRect& other);
    // Rounds every edge to the nearest whole number.
    CRect& makeIntegral();
    // True when the point lies inside, the right and bottom edges excluded.
    bool pointInside(const CPoint& point) const;
    bool rectOverlap(const CRect& other) const;

    bool operator==(const CRect& other) const;
    bool operator!=(const CRect& other) const { return !(*this == other); }

    CCoord left {0};
    CCoord top {0};
    CCoord right {0};
    CCoord bottom {0};
};

} // namespace VSTGUI
