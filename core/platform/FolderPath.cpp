#include "core/platform/FolderPath.h"

namespace TarnLib {

std::string subfolderPath(const std::string& parent, const std::string& name, const std::string& separator)
{
    if (parent.empty())
        return {};
    return parent + name + separator;
}

} // namespace TarnLib
