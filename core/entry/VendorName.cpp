/*
 * Defines the vendor name and the AAX manufacturer identifier that all products share.
 */
#include "core/entry/ProductContract.h"

namespace TarnLib {

const char* const kVendorName = "Orvale";
const Steinberg::int32 kAaxManufacturerId = 'Oske';

} // namespace TarnLib
