#pragma once

#include <string>

namespace TarnLib {

// The folder `name` inside `parent`: parent + name + separator, or an empty string when the parent
// is empty, so that a missing base never yields a path made of the subfolder alone.
std::string subfolderPath(const std::string& parent, const std::string& name, const std::string& separator);

} // namespace TarnLib
