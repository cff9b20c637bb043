#pragma once

#include "sdk/vstgui/crect.h"

namespace VSTGUI {

// An affine transform: x' = m11 x + m12 y + dx, y' = m21 x + m22 y + dy.
struct CGraphicsTransform
{
    CGraphicsTransform() = default;
    CGraphicsTransform(double m11, double m12, double m21, double m22, double dx, double dy)
    : m11(m11), m12(m12), m21(m21), m22(m22), dx(dx), dy(dy)
    {}

    // Applies a translation after this transform.
    CGraphicsTransform& translate(double x, double y)
    {
        dx += x;
        dy += y;
        return *this;
    }
    CGraphicsTransform& translate(const CPoint& point) { return translate(point.x, point.y); }
    // Applies a scaling after this transform.
    CGraphicsTransform& scale(double x, double y);
    // This transform applied after the other one.
    CGraphicsTransform operator*(const CGraphicsTransform& other) const;
    CGraphicsTransform inverse() const;

    CPoint& transform(CPoint& point) const;
    // Transforms both corners; meant for transforms without rotation.
    CRect& transform(CRect& rect) const;
    bool isIdentity() const;

    double m11 {1.}, m12 {0.}, m21 {0.}, m22 {1.}, dx {0.}, dy {0.};
};

} // namespace VSTGUI
