/*
 * Decodes a factory preset independently of the effect's own loader, so tests can compare the two.
 * The constructor walks a counted list of identifier and value pairs, then four banks of such
 * pairs, taking its offsets from the counts in the record.
 */
#include "tests/products/rhovel/RhovelPresetRecord.h"

#include "core/entry/ProductContract.h"

#include <cstring>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {
namespace {

float valueAt(const uint8* bytes, size_t offset)
{
    const uint32 bits = RhovelPresetRecord::wordAt(bytes, offset);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

} // namespace

// The bytes are widened before the shift, as a byte of 0x80 or more shifted by 24 would overflow
// int. Example: 3F 80 00 00 gives 0x3F800000, which valueAt() reads as 1.0f.
uint32 RhovelPresetRecord::wordAt(const uint8* bytes, size_t offset)
{
    return uint32(bytes[offset]) << 24 | uint32(bytes[offset + 1]) << 16 | uint32(bytes[offset + 2]) << 8 |
           uint32(bytes[offset + 3]);
}

RhovelPresetRecord::RhovelPresetRecord(const TarnLib::OskelPatch& patch)
{
    const uint8* state = patch.state();
    const uint32 count = wordAt(state, 12);
    for (uint32 k = 0; k < count; ++k)
        live[wordAt(state, 16 + 8 * k)] = valueAt(state, 20 + 8 * k);
    // With 17 live entries the banks' chunk starts at 16 + 8 * 17 = 152.
    const size_t bankStart = 16 + 8 * count;
    const uint32 entries = wordAt(state, bankStart + 12);
    for (uint32 b = 0; b < 4; ++b) {
        for (uint32 j = 0; j < entries; ++j) {
            const size_t at = bankStart + 16 + 8 * (b * entries + j);
            banks[b][wordAt(state, at)] = valueAt(state, at + 4);
        }
    }
}

const TarnLib::OskelPatch* RhovelPresetRecord::named(const char* name)
{
    // The preset list ends with a null pointer; names must match exactly.
    for (const TarnLib::OskelPatch* const* p = TarnLib::kFactoryPresets; *p; ++p) {
        if (std::string(name) == (*p)->name)
            return *p;
    }
    return nullptr;
}

} // namespace TarnTest
