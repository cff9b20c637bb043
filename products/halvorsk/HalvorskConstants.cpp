/*
 * Defines the identity, meter list and factory pointer through which HalvorskEffect is described
 * and created.
 */
#include "core/entry/ProductContract.h"
#include "products/halvorsk/HalvorskEffect.h"

namespace TarnLib {

const char* const kProductName = "OSKEL HALVORSK";
const char* const kProductVersion = "1.0.0.0";
const char* const kProductDisplayVersion = "1.0.0";
const char* const kSubCategories = "Fx|Dynamics|EQ";
const char* const kProductInfoUrl = "https://www.orvale.com/products/oskel-halvorsk/";
const char* const kProductDownloadUrl = "https://www.orvale.com/downloads/oskel-halvorsk/";
const Steinberg::int32 kVst2UniqueId = 'OsHk';
// The control voltage is charged from the effect's own plate signals, not from a separate input.
const bool kHasSidechain = false;
// The null name ends the list; reportGainReduction writes kGrMeterId.
const AAX_Meter_Desc kMeterList[] = {{"GR Meter", kGrMeterId, 0, 2}, {nullptr, 0, 0, 0}};
Steinberg::FUnknown* (*const kCreateInstance)(void*) = &createEffect<HalvorskEffect>;

} // namespace TarnLib
