#pragma once

#include "pluginterfaces/base/ftypes.h"
#include "pluginterfaces/base/funknown.h"
#include "sdk/aax/aaxwrapper_description.h"

namespace TarnLib {

// The distributor's name: factory vendor, registry key, vendor folders. The same for every product.
extern const char* const kVendorName;

// Per-product constants, defined once by each deliverable (products/<name>/...Constants.cpp) and
// read by the shared code.
extern const char* const kProductName;
extern const char* const kProductVersion;        // four-part form, e.g. "1.2.0.0"
extern const char* const kProductDisplayVersion; // three-part form shown to users, e.g. "1.2.0"
extern const char* const kSubCategories;
extern const Steinberg::int32 kVst2UniqueId;
extern const Steinberg::int32 kAaxManufacturerId;
extern const bool kHasSidechain;
extern const AAX_Meter_Desc kMeterList[];

} // namespace TarnLib
