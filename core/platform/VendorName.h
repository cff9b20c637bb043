#pragma once

namespace TarnLib {

// The distributor's name (vendor folder, preference store), defined once per module by its entry
// definitions; declared here so that the platform layer needs nothing of the plug-in SDK.
extern const char* const kVendorName;

} // namespace TarnLib
