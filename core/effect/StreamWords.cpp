/*
 * Moves 32-bit words to and from a stream with the high byte first, built by shifts so that the
 * stored form does not depend on the processor's byte order. A chunk header is four such words in
 * a row, and the float conversions turn values into words that the same calls can store.
 */
#include "core/effect/StreamWords.h"

#include <cstring>
#include <initializer_list>

using namespace Steinberg;

namespace TarnLib {

tresult writeBigEndianWord(IBStream* stream, uint32 word)
{
    // 0x01020304 goes out as the bytes 01 02 03 04.
    uint8 bytes[4] = {uint8(word >> 24), uint8(word >> 16), uint8(word >> 8), uint8(word)};
    return stream->write(bytes, 4, nullptr) == kResultOk ? kResultOk : kResultFalse;
}

tresult readBigEndianWord(IBStream* stream, uint32& word)
{
    uint8 bytes[4] = {};
    int32 moved = 0;
    if (stream->read(bytes, 4, &moved) != kResultOk || moved != 4)
        return kResultFalse;
    // Assigned only after a full read, so a failure leaves the caller's word as it was.
    word = uint32(bytes[0]) << 24 | uint32(bytes[1]) << 16 | uint32(bytes[2]) << 8 | uint32(bytes[3]);
    return kResultOk;
}

tresult writeChunkHeader(IBStream* stream, uint32 magic, uint32 version, uint32 size, uint32 count)
{
    for (uint32 word : {magic, version, size, count}) {
        if (writeBigEndianWord(stream, word) != kResultOk)
            return kResultFalse;
    }
    return kResultOk;
}

tresult readChunkHeader(IBStream* stream, uint32 magic, int32& count)
{
    uint32 header[4];
    for (uint32& word : header) {
        if (readBigEndianWord(stream, word) != kResultOk)
            return kResultFalse;
    }
    if (header[0] != magic)
        return kResultFalse;
    count = static_cast<int32>(header[3]);
    return kResultOk;
}

bool isEmptyStream(IBStream* stream)
{
    int64 position = 0;
    int64 end = 0;
    if (stream->tell(&position) != kResultOk || stream->seek(0, IBStream::kIBSeekEnd, &end) != kResultOk)
        return false;
    // Measuring the length moved the position to the end; a later read needs it back.
    stream->seek(position, IBStream::kIBSeekSet, nullptr);
    return end == 0;
}

uint32 floatToBits(float value)
{
    // Copying the bytes keeps the bits without breaking the aliasing rules: 1.0f gives 0x3F800000.
    uint32 bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

float bitsToFloat(uint32 bits)
{
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

} // namespace TarnLib
