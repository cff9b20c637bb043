#pragma once

#include "pluginterfaces/base/ibstream.h"

namespace TarnLib {

// The 32-bit words of the state chunks, stored big-endian.

// Writes one word; kResultFalse when the stream refuses it.
Steinberg::tresult writeBigEndianWord(Steinberg::IBStream* stream, Steinberg::uint32 word);
// Reads one word; kResultFalse when the stream fails or ends before four bytes, so that a
// truncated state is never read on as if it were complete.
Steinberg::tresult readBigEndianWord(Steinberg::IBStream* stream, Steinberg::uint32& word);
// Writes the four header words of a chunk: magic, version, size in bytes and entry count.
Steinberg::tresult writeChunkHeader(Steinberg::IBStream* stream, Steinberg::uint32 magic, Steinberg::uint32 version,
                                    Steinberg::uint32 size, Steinberg::uint32 count);
// Reads the four header words of a chunk; kResultFalse on a failed read or another magic.
// Version and size are not looked at; the count comes back as a signed number.
Steinberg::tresult readChunkHeader(Steinberg::IBStream* stream, Steinberg::uint32 magic, Steinberg::int32& count);
// True when the stream holds no byte at all; false when it holds some (its position is kept) or
// cannot tell, so that such a stream is read and judged by its content.
bool isEmptyStream(Steinberg::IBStream* stream);
// The IEEE-754 single-precision bits of a value and back.
Steinberg::uint32 floatToBits(float value);
float bitsToFloat(Steinberg::uint32 bits);

} // namespace TarnLib
