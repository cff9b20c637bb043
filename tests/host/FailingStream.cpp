#include "tests/host/FailingStream.h"

using namespace Steinberg;

namespace TarnTest {

FailingStream::FailingStream(const void* content, int32 size, int64 byteLimit) : byteLimit(byteLimit)
{
    MemoryStream::write(const_cast<void*>(content), size, nullptr);
    MemoryStream::seek(0, kIBSeekSet, nullptr);
}

bool FailingStream::admits(int32 numBytes, int32* numBytesMoved)
{
    if (numBytes >= 0 && bytesMoved + numBytes <= byteLimit)
        return true;
    if (numBytesMoved)
        *numBytesMoved = 0;
    return false;
}

tresult PLUGIN_API FailingStream::read(void* buffer, int32 numBytes, int32* numBytesRead)
{
    if (!admits(numBytes, numBytesRead))
        return kResultFalse;
    int32 moved = 0;
    const tresult result = MemoryStream::read(buffer, numBytes, &moved);
    bytesMoved += moved;
    if (numBytesRead)
        *numBytesRead = moved;
    return result;
}

tresult PLUGIN_API FailingStream::write(void* buffer, int32 numBytes, int32* numBytesWritten)
{
    if (!admits(numBytes, numBytesWritten))
        return kResultFalse;
    int32 moved = 0;
    const tresult result = MemoryStream::write(buffer, numBytes, &moved);
    bytesMoved += moved;
    if (numBytesWritten)
        *numBytesWritten = moved;
    return result;
}

} // namespace TarnTest
