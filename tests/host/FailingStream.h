#pragma once

#include "public.sdk/source/common/memorystream.h"

namespace TarnTest {

// A memory stream that moves at most `byteLimit` bytes in all, reads and writes together: a call
// that would pass the limit moves nothing and answers kResultFalse, as a full disk or a truncated
// file would. Seeking and telling work as in MemoryStream. Reference counted like MemoryStream.
class FailingStream : public Steinberg::MemoryStream
{
public:
    explicit FailingStream(Steinberg::int64 byteLimit) : byteLimit(byteLimit) {}
    // A stream over a copy of `size` bytes of `content`, positioned at its start.
    FailingStream(const void* content, Steinberg::int32 size, Steinberg::int64 byteLimit);

    // Bytes moved so far.
    Steinberg::int64 getBytesMoved() const { return bytesMoved; }

    //---IBStream
    Steinberg::tresult PLUGIN_API read(void* buffer, Steinberg::int32 numBytes,
                                       Steinberg::int32* numBytesRead) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API write(void* buffer, Steinberg::int32 numBytes,
                                        Steinberg::int32* numBytesWritten) SMTG_OVERRIDE;

private:
    // Runs `move` (a read or write of MemoryStream into a count of moved bytes) when the limit
    // admits `numBytes`, and counts what it moved.
    template <typename Move>
    Steinberg::tresult limited(Steinberg::int32 numBytes, Steinberg::int32* numBytesMoved, Move move);

    Steinberg::int64 byteLimit;
    Steinberg::int64 bytesMoved {0};
};

} // namespace TarnTest
