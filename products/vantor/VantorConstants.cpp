/*
 * Fills in the product's identity and capabilities as constants and ties them to VantorEffect
 * through a factory pointer.
 */
#include "core/entry/ProductContract.h"
#include "products/vantor/VantorEffect.h"

namespace TarnLib {

const char* const kProductName = "OSKEL VANTOR";
const char* const kProductVersion = "1.2.0.0";
const char* const kProductDisplayVersion = "1.2.0";
const char* const kSubCategories = "Fx|Dynamics";
const char* const kProductInfoUrl = "https://www.orvale.com/products/oskel-vantor/";
const char* const kProductDownloadUrl = "https://www.orvale.com/downloads/oskel-vantor/";
const Steinberg::int32 kVst2UniqueId = 'OsVt';
const bool kHasSidechain = true;
// The entry with the null name ends the list, so further meters go before it.
const AAX_Meter_Desc kMeterList[] = {{"GR Meter", kGrMeterId, 0, 2}, {nullptr, 0, 0, 0}};
Steinberg::FUnknown* (*const kCreateInstance)(void*) = &createEffect<VantorEffect>;

} // namespace TarnLib
