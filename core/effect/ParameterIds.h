#pragma once

#include "pluginterfaces/vst/vsttypes.h"

namespace TarnLib {

// The parameter identifiers that the shared layers and every product of the family know.

// The master bypass, registered by TarnEffect.
constexpr Steinberg::Vst::ParamID kMasterBypassId = 'MByp';
// The factory program list under the VST2 wrapper, registered by OskelEffect.
constexpr Steinberg::Vst::ParamID kProgramId = 'Prog';
// The snapshot bank selector A to D, registered by OskelEffect and shown by its toolbar.
constexpr Steinberg::Vst::ParamID kBankId = 'Bank';
// Each product's own "Power" switch beside the master bypass.
constexpr Steinberg::Vst::ParamID kPowerId = 'Powr';
// The compressors' read-only meters: gain reduction (also reported to the host) and the VU needle.
constexpr Steinberg::Vst::ParamID kGrMeterId = 'MtGR';
constexpr Steinberg::Vst::ParamID kVuMeterId = 'MtVU';

} // namespace TarnLib
