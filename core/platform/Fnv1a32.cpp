/*
 * Folds a string into 32 bits byte by byte; empty text returns the start value.
 */
#include "core/platform/IUtils.h"

namespace TarnLib {

uint32_t fnv1a32(const std::string& text)
{
    uint32_t hash = 0x811c9dc5u;
    for (const char byte : text) {
        // Gives 0xFFFFFFE9 for byte 0xE9 even where plain char is unsigned.
        const auto extended = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(byte)));
        hash = (hash ^ extended) * 16777619u;
    }
    return hash;
}

} // namespace TarnLib
