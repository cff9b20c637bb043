/*
 * Combines, inverts and applies affine transforms. scale changes the object itself, the product
 * and the inverse are new objects, and both transform overloads overwrite their argument and
 * return it.
 */
#include "sdk/vstgui/cgraphicstransform.h"

#include <utility>

namespace VSTGUI {

CGraphicsTransform& CGraphicsTransform::scale(double x, double y)
{
    m11 *= x;
    m12 *= x;
    // The offset is scaled too, since the scaling comes last: a translation by 10 followed by a
    // scale of 2 moves by 20.
    dx *= x;
    m21 *= y;
    m22 *= y;
    dy *= y;
    return *this;
}

CGraphicsTransform CGraphicsTransform::operator*(const CGraphicsTransform& other) const
{
    return {m11 * other.m11 + m12 * other.m21,    m11 * other.m12 + m12 * other.m22,
            m21 * other.m11 + m22 * other.m21,    m21 * other.m12 + m22 * other.m22,
            m11 * other.dx + m12 * other.dy + dx, m21 * other.dx + m22 * other.dy + dy};
}

CGraphicsTransform CGraphicsTransform::inverse() const
{
    const double det = m11 * m22 - m12 * m21;
    // A transform that cannot be inverted, such as a scale by 0, yields the identity.
    if (det == 0.)
        return {};
    const double i11 = m22 / det;
    const double i12 = -m12 / det;
    const double i21 = -m21 / det;
    const double i22 = m11 / det;
    // The offset is undone in inverted units: scale 2 with dx 10 gives scale 0.5 with dx -5.
    return {i11, i12, i21, i22, -(i11 * dx + i12 * dy), -(i21 * dx + i22 * dy)};
}

CPoint& CGraphicsTransform::transform(CPoint& point) const
{
    // Both results are computed before the point is written, because y still needs the old x.
    const double x = m11 * point.x + m12 * point.y + dx;
    const double y = m21 * point.x + m22 * point.y + dy;
    return point(x, y);
}

CRect& CGraphicsTransform::transform(CRect& rect) const
{
    CPoint topLeft = rect.getTopLeft();
    CPoint bottomRight = rect.getBottomRight();
    transform(topLeft);
    transform(bottomRight);
    // A negative scale swaps the corners: 10 to 30 scaled by -1 gives -10 and -30, reordered to
    // -30 and -10.
    if (topLeft.x > bottomRight.x)
        std::swap(topLeft.x, bottomRight.x);
    if (topLeft.y > bottomRight.y)
        std::swap(topLeft.y, bottomRight.y);
    rect = CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    return rect;
}

bool CGraphicsTransform::isIdentity() const
{
    return m11 == 1. && m12 == 0. && m21 == 0. && m22 == 1. && dx == 0. && dy == 0.;
}

} // namespace VSTGUI
