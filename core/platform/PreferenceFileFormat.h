#pragma once

#include <string>

namespace TarnLib {

// The text form of one preference: the escaped name, '=', the escaped value. Backslash, newline
// and '=' are escaped with a backslash, so any bytes survive and a line holds exactly one entry.
std::string encodePreferenceLine(const std::string& name, const std::string& value);

// Reads a line made by encodePreferenceLine (without its newline); false when it has no '='.
bool decodePreferenceLine(const std::string& line, std::string& name, std::string& value);

} // namespace TarnLib
