/*
 * Supplies the product's side of the contract header: its names, version texts, identifier and web
 * addresses, the absence of a sidechain, a meter list with one zeroed entry, and a pointer to the
 * function that creates the effect.
 */
#include "core/entry/ProductContract.h"
#include "products/rhovel/RhovelEffect.h"

namespace TarnLib {

const char* const kProductName = "OSKEL RHOVEL";
const char* const kProductVersion = "1.3.0.0";
const char* const kProductDisplayVersion = "1.3.0";
const char* const kSubCategories = "Fx|Distortion|Modulation";
const char* const kProductInfoUrl = "https://www.orvale.com/products/oskel-rhovel/";
const char* const kProductDownloadUrl = "https://www.orvale.com/downloads/oskel-rhovel/";
const Steinberg::int32 kVst2UniqueId = 'OsRv';
const bool kHasSidechain = false;
// The tape processor has no meters.
const AAX_Meter_Desc kMeterList[] = {{nullptr, 0, 0, 0}};
Steinberg::FUnknown* (*const kCreateInstance)(void*) = &createEffect<RhovelEffect>;

} // namespace TarnLib
