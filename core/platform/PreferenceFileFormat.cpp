/*
 * Turns a name and value into one line of text and back. Encoding escapes both parts, so the first
 * bare '=' is the separator that decoding looks for.
 */
#include "core/platform/PreferenceFileFormat.h"

namespace TarnLib {

namespace {

// The text a=b becomes a\=b, and a newline becomes a backslash followed by the letter n.
void appendEscaped(std::string& line, const std::string& text)
{
    for (const char byte : text) {
        switch (byte) {
        case '\\': line += "\\\\"; break;
        case '\n': line += "\\n"; break;
        case '=': line += "\\="; break;
        default: line += byte;
        }
    }
}

} // namespace

std::string encodePreferenceLine(const std::string& name, const std::string& value)
{
    std::string line;
    appendEscaped(line, name);
    line += '=';
    appendEscaped(line, value);
    return line;
}

bool decodePreferenceLine(const std::string& line, std::string& name, std::string& value)
{
    name.clear();
    value.clear();
    std::string* target = &name;
    for (size_t index = 0; index < line.size(); ++index) {
        const char byte = line[index];
        // Later bare '=' bytes belong to the value: a=b=c gives a and b=c.
        if (byte == '=' && target == &name) {
            target = &value;
        } else if (byte == '\\' && index + 1 < line.size()) {
            const char escaped = line[++index];
            *target += escaped == 'n' ? '\n' : escaped;
        } else {
            *target += byte;
        }
    }
    return target == &value;
}

} // namespace TarnLib
