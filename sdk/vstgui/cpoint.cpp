/*
 * Provides the CPoint rectangle test and rounding; halves round upwards, so -2.5 becomes -2.
 */
#include "sdk/vstgui/cpoint.h"

#include "sdk/vstgui/crect.h"

#include <cmath>

namespace VSTGUI {

bool CPoint::isInside(const CRect& rect) const
{
    return rect.pointInside(*this);
}

CPoint& CPoint::makeIntegral()
{
    x = std::floor(x + 0.5);
    y = std::floor(y + 0.5);
    return *this;
}

} // namespace VSTGUI
