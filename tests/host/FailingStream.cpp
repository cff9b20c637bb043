/*
 * Puts a byte budget in front of MemoryStream: read and write each wrap their transfer in a
 * lambda, and limited runs it only if the shared count leaves room.
 */
#include "tests/host/FailingStream.h"

using namespace Steinberg;

namespace TarnTest {

FailingStream::FailingStream(const void* content, int32 size, int64 byteLimit) : byteLimit(byteLimit)
{
    // Calling the base class write keeps the initial content out of bytesMoved. It leaves the
    // position at the end, hence the seek back.
    MemoryStream::write(const_cast<void*>(content), size, nullptr);
    MemoryStream::seek(0, kIBSeekSet, nullptr);
}

template <typename Move>
tresult FailingStream::limited(int32 numBytes, int32* numBytesMoved, Move move)
{
    int32 moved = 0;
    tresult result = kResultFalse;
    // With a limit of 10 and 8 bytes moved, a request for 2 passes and one for 3 is refused whole.
    // The requested size decides, but only bytes really moved are counted.
    if (numBytes >= 0 && bytesMoved + numBytes <= byteLimit) {
        result = move(&moved);
        bytesMoved += moved;
    }
    if (numBytesMoved)
        *numBytesMoved = moved;
    return result;
}

tresult PLUGIN_API FailingStream::read(void* buffer, int32 numBytes, int32* numBytesRead)
{
    return limited(numBytes, numBytesRead, [&](int32* moved) { return MemoryStream::read(buffer, numBytes, moved); });
}

tresult PLUGIN_API FailingStream::write(void* buffer, int32 numBytes, int32* numBytesWritten)
{
    return limited(numBytes, numBytesWritten,
                   [&](int32* moved) { return MemoryStream::write(buffer, numBytes, moved); });
}

} // namespace TarnTest
