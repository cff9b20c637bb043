#pragma once

#include "core/platform/IUtils.h"

#include <string>

namespace TarnLib {

// The folder `name` inside `parent`: parent + name + separator, or an empty string when the parent
// is empty, so that a missing base never yields a path made of the subfolder alone.
std::string subfolderPath(const std::string& parent, const std::string& name, const std::string& separator);

// The folders that every platform derives alike from its program files folder: the distributor's
// folder (kVendorFolder) and its manuals (kManualsFolder); empty for any other kind.
std::string vendorFolderPath(IUtils& utils, PathKind kind);

} // namespace TarnLib
