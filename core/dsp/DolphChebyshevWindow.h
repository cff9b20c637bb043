#pragma once

#include "pluginterfaces/base/ftypes.h"

#include <vector>

namespace TarnLib {

// Dolph-Chebyshev window of `length` points with side lobes at `sidelobeRatio` (linear) below the
// main lobe. The Chebyshev values of its spectrum and their sum do not depend on the position:
// they are formed once, and each value of the window sums only their cosine terms.
class DolphChebyshevWindow
{
public:
    DolphChebyshevWindow(Steinberg::int32 length, double sidelobeRatio);

    // The window value at position n, 0 outside 0 <= n <= length - 1.
    double at(double n) const;

private:
    Steinberg::int32 length;
    double sidelobeRatio;
    std::vector<double> values; // the Chebyshev values of bins 1 .. (length - 1) / 2
    double normalisation;       // the value at the centre before scaling to 1
};

} // namespace TarnLib
