/*
 * Constant data for the tape machine's filters: two eleven-point cut-frequency tapers and the
 * equaliser settings of both tape speeds. Neighbouring points of a taper keep a constant ratio,
 * about 1.585 for the low cut and 0.701 for the high cut.
 */
#include "products/rhovel/RhovelTables.h"

#include "core/dsp/BiquadDesign.h"

namespace TarnLib {

// 10 * 10^(0.2 k) rounded to three decimals.
const double kLowCutFreqSteps[kCutFreqStepCount] = {10.0,    15.849,  25.119,  39.811,  63.096, 100.0,
                                                    158.489, 251.189, 398.107, 630.957, 1000.0};

// 35^(1 - k / 10) rounded to four decimals.
const double kHighCutFreqSteps[kCutFreqStepCount] = {35.0,  24.5279, 17.1892, 12.0461, 8.4419, 5.9161,
                                                     4.146, 2.9055,  2.0362,  1.4269,  1.0};

// Each row runs from a high-pass through four peaks to a low-pass, and only the peaks carry a
// gain. The row index is the tape speed: from "Slow" to "Fast" the upper corner doubles from 12750
// to 25500 Hz, while the lower one rises from 12.47 to 19.51 Hz.
const TapeEqSection kTapeEqTable[2][kTapeEqSectionCount] = {{{HighPass, 12.47, 0.93, 0.0},
                                                             {Peak, 23.75, 1.5, -1.51},
                                                             {Peak, 43.38, 1.21, 1.72},
                                                             {Peak, 62.3, 1.21, -0.93},
                                                             {Peak, 1300.0, 0.41, 0.43},
                                                             {LowPass, 12750.0, 0.75, 0.0}},
                                                            {{HighPass, 19.51, 0.95, 0.0},
                                                             {Peak, 51.21, 1.21, -1.21},
                                                             {Peak, 82.37, 1.31, 2.13},
                                                             {Peak, 127.3, 1.23, -1.23},
                                                             {Peak, 1620.0, 0.53, 0.41},
                                                             {LowPass, 25500.0, 0.8, 0.0}}};

} // namespace TarnLib
