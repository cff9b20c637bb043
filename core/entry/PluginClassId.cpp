/*
 * Derives the VST3 class identifier from the VST2 identifier and the product name while the module
 * loads, so changing either constant changes the identifier.
 */
#include "core/entry/PluginClassId.h"

#include "core/entry/ProductContract.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace TarnLib {

namespace {
Steinberg::FUID classIdFromConstants()
{
    Steinberg::FUID id;
    id.fromString(makePluginClassIdString(kVst2UniqueId, kProductName).c_str());
    return id;
}
} // namespace

std::string makePluginClassIdString(Steinberg::int32 vst2UniqueId, const char* productName)
{
    char digits[33];
    // Gives 14 digits; the nine name bytes add 18 to reach 32. An identifier of 0x41424344 starts
    // the text with 56535441424344.
    std::snprintf(digits, sizeof(digits), "%06X%08X", 0x565354u, static_cast<unsigned>(vst2UniqueId));
    std::string result = digits;
    const size_t length = std::strlen(productName);
    for (size_t i = 0; i < 9; ++i) {
        const unsigned char c = i < length ? static_cast<unsigned char>(std::tolower(productName[i])) : 0;
        std::snprintf(digits, sizeof(digits), "%02X", c);
        result += digits;
    }
    return result;
}

const Steinberg::FUID kPluginClassId = classIdFromConstants();

} // namespace TarnLib
