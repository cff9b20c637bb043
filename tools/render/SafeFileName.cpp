#include "tools/render/SafeFileName.h"

#include <cstring>

namespace TarnTest {

std::string SafeFileName::make(const std::string& name)
{
    std::string safe;
    for (const char c : name) {
        const bool forbidden = static_cast<unsigned char>(c) < 0x20 || std::strchr("/\\:*?\"<>|", c) != nullptr;
        // A dot behind a dot, or a leading dot, could make "..", "." or a hidden file.
        const bool riskyDot = c == '.' && (safe.empty() || safe.back() == '.');
        safe += forbidden || riskyDot ? '_' : c;
    }
    return safe.empty() ? "_" : safe;
}

} // namespace TarnTest
