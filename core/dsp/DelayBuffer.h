#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

// Multichannel sample history for the fixed delays of the product DSPs. Each channel keeps its
// last `length` samples twice (element k equals element k + length), so that any delay up to
// `length` and any window of up to `length` past samples is contiguous and read without a wrap
// test. With p the channel's write position, the sample written d pushes ago (1 <= d <= length)
// is element p + length - d. The per-sample loops read and write the fields directly or through
// the inline operations below; nothing is allocated after construction.
class DelayBuffer
{
public:
    DelayBuffer(Steinberg::int32 numChannels, Steinberg::int32 length);
    ~DelayBuffer();
    DelayBuffer(const DelayBuffer&) = delete;
    DelayBuffer& operator=(const DelayBuffer&) = delete;

    // Replaces `buffer` (null or a buffer of its own) by a new silent one of the given size; the
    // previous buffer is deleted only once the new one exists.
    static void replace(DelayBuffer*& buffer, Steinberg::int32 numChannels, Steinberg::int32 length);

    // Silence every channel and rewind its write position.
    void clear();

    // The delay step over the full length: returns the sample stored `length` pushes ago and
    // stores x in its place.
    inline double exchange(Steinberg::int32 channel, double x);
    // Stores x as the newest sample of the channel.
    inline void push(Steinberg::int32 channel, double x);
    // The sample pushed `age` pushes before the newest one (age 0 is the newest), age < length.
    double past(Steinberg::int32 channel, Steinberg::int32 age) const
    {
        return channels[channel][positions[channel] + length - 1 - age];
    }

    Steinberg::int32 length; // samples kept per channel
    Steinberg::int32 numChannels;
    double** channels;           // per channel 2 * length doubles, mirrored
    Steinberg::int32* positions; // per channel the write position, 0 <= position < length
};

inline double DelayBuffer::exchange(Steinberg::int32 channel, double x)
{
    double* history = channels[channel];
    Steinberg::int32& position = positions[channel];
    const double out = history[position + length];
    history[position + length] = x;
    history[position] = x;
    if (++position == length)
        position = 0;
    return out;
}

inline void DelayBuffer::push(Steinberg::int32 channel, double x)
{
    double* history = channels[channel];
    Steinberg::int32& position = positions[channel];
    history[position + length] = x;
    history[position] = x;
    if (++position == length)
        position = 0;
}

} // namespace TarnLib
