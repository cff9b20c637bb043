/*
 * Holds fixed addresses; the included header's extern declarations give these constants external
 * linkage.
 */
#include "editor/family/OskelWebAddresses.h"

namespace TarnLib {

const char* const kVendorHomeUrl = "https://www.orvale.com/";
const char* const kFamilyHomeUrl = "https://www.oskel-audio.com/";

} // namespace TarnLib
