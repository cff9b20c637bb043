#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

// A factory-preset record: a 32-byte NUL-padded name, the state size as a little-endian word,
// then that many bytes of saved state. Records are constant data reached through a
// null-terminated list of pointers.
struct OskelPatch
{
    char name[32];
    Steinberg::uint8 sizeBytes[4];

    // The number of state bytes behind the header.
    Steinberg::uint32 size() const
    {
        return Steinberg::uint32(sizeBytes[0]) | Steinberg::uint32(sizeBytes[1]) << 8 |
               Steinberg::uint32(sizeBytes[2]) << 16 | Steinberg::uint32(sizeBytes[3]) << 24;
    }
    // The saved state that follows the header.
    const Steinberg::uint8* state() const { return reinterpret_cast<const Steinberg::uint8*>(this + 1); }
};

static_assert(sizeof(OskelPatch) == 36, "the state follows the 36-byte header directly");

} // namespace TarnLib
