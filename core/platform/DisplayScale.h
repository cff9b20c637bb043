#pragma once

namespace TarnLib {

// The display scale for a screen resolution in dots per inch: the mean of both axes over 96,
// rounded up to a multiple of 0.25, and exactly 1.0 at or below 96 dpi (never scaled down).
double displayScaleFromDpi(int dpiX, int dpiY);

} // namespace TarnLib
