#pragma once

#include "core/family/OskelPatch.h"

#include "pluginterfaces/vst/vsttypes.h"

#include <cstddef>
#include <map>

namespace TarnTest {

// A factory-preset record read back byte by byte: the "TnCk" entries by identifier and the four
// snapshot banks, each value the big-endian float as stored.
struct RhovelPresetRecord
{
    std::map<Steinberg::Vst::ParamID, float> live;
    std::map<Steinberg::Vst::ParamID, float> banks[4];

    explicit RhovelPresetRecord(const TarnLib::OskelPatch& patch);
    int selectedBank() const { return static_cast<int>(live.at('Bank') * 4.0f); }

    static Steinberg::uint32 wordAt(const Steinberg::uint8* bytes, size_t offset);
    // The factory preset of that name, or null.
    static const TarnLib::OskelPatch* named(const char* name);
};

} // namespace TarnTest
