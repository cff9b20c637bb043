#include "core/entry/ProductConstants.h"

namespace TarnLib {
const char* const kVendorName = "Orvale";
}
