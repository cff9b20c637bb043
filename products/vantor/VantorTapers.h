#pragma once

namespace TarnLib {

// Plain values of the tapered parameters at the normalised positions 0, 0.125, ... 1.
constexpr int kTaperPoints = 9;
extern const double kAttackTimeTaper[kTaperPoints];    // ms
extern const double kReleaseTimeTaper[kTaperPoints];   // ms
extern const double kSidechainFreqTaper[kTaperPoints]; // Hz

} // namespace TarnLib
