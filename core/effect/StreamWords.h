#pragma once

#include "pluginterfaces/base/ibstream.h"

namespace TarnLib {

// The 32-bit words of the state chunks, stored big-endian.

// Writes one word; kResultFalse when the stream refuses it.
Steinberg::tresult writeBigEndianWord(Steinberg::IBStream* stream, Steinberg::uint32 word);
// Reads one word; kResultFalse when the stream fails or ends before four bytes, so that a
// truncated state is never read on as if it were complete.
Steinberg::tresult readBigEndianWord(Steinberg::IBStream* stream, Steinberg::uint32& word);
// The IEEE-754 single-precision bits of a value and back.
Steinberg::uint32 floatToBits(float value);
float bitsToFloat(Steinberg::uint32 bits);

} // namespace TarnLib
