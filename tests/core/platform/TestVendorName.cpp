#include "core/platform/VendorName.h"

// The vendor name that the modules get from their entry definitions.
const char* const TarnLib::kVendorName = "Orvale";
