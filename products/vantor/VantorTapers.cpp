/*
 * Defines three rising nine-point tables; position 0.5 is index 4, giving 10 ms, 500 ms and 1000
 * Hz.
 */
#include "products/vantor/VantorTapers.h"

namespace TarnLib {

const double kAttackTimeTaper[kTaperPoints] = {0.5, 1, 4, 6, 10, 20, 40, 60, 150};
const double kReleaseTimeTaper[kTaperPoints] = {50, 100, 200, 300, 500, 1000, 2000, 3000, 4000};
const double kSidechainFreqTaper[kTaperPoints] = {80, 200, 300, 500, 1000, 2000, 3000, 5000, 12000};

} // namespace TarnLib
