/*
 * Builds folder paths by plain concatenation, so a parent must already end with its separator.
 */
#include "core/platform/FolderPath.h"

#include "core/platform/VendorName.h"

namespace TarnLib {

std::string subfolderPath(const std::string& parent, const std::string& name, const std::string& separator)
{
    if (parent.empty())
        return {};
    return parent + name + separator;
}

std::string vendorFolderPath(IUtils& utils, PathKind kind)
{
    if (kind == kVendorFolder)
        return subfolderPath(utils.getPath(kProgramFiles), kVendorName, utils.getPathSeparator());
    // LinuxUtils answers this call through this same function with kVendorFolder, so an empty
    // program files path carries through to here.
    if (kind == kManualsFolder)
        return subfolderPath(utils.getPath(kVendorFolder), "manuals", utils.getPathSeparator());
    return {};
}

} // namespace TarnLib
