/*
 * Turns a screen resolution into a scale in quarter steps.
 */
#include "core/platform/DisplayScale.h"

#include <cmath>

namespace TarnLib {

double displayScaleFromDpi(int dpiX, int dpiY)
{
    const double scale = static_cast<double>(dpiX + dpiY) * (1.0 / 192.0);
    if (scale <= 1.0)
        return 1.0;
    // 110 dpi gives 1.146, times 4 is 4.58, rounded up 5, so 1.25.
    return std::ceil(4.0 * scale) / 4.0;
}

} // namespace TarnLib
