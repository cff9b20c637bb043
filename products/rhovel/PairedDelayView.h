#pragma once

#include "core/dsp/DelayBuffer.h"
#include "core/dsp/ChannelLanes.h"

namespace TarnLib {

// The first one or two channels of a DelayBuffer, pushed and read side by side for the length of
// one block. The buffer's fields are held here meanwhile, so that the per-sample steps keep them
// in registers; finish() hands the write positions back.
class PairedDelayView
{
public:
    PairedDelayView(DelayBuffer& buffer, Steinberg::int32 channels)
    : buffer(buffer), channels(channels), length(buffer.length),
      starts {buffer.channels[0], buffer.channels[channels > 1 ? 1 : 0]},
      next {starts[0] + buffer.positions[0], starts[1] + buffer.positions[channels > 1 ? 1 : 0]}
    {}

    // Stores each channel's lane as its newest sample.
    void push(DoublePair x)
    {
        pushChannel(0, x[0]);
        if (channels > 1)
            pushChannel(1, x[1]);
    }
    // The samples pushed `age` pushes before the newest ones (age 0 is the newest), age < length.
    DoublePair past(Steinberg::int32 age) const
    {
        return readChannels(channels, [&](Steinberg::int32 ch) { return next[ch][length - 1 - age]; });
    }
    void finish()
    {
        for (Steinberg::int32 ch = 0; ch < channels; ++ch)
            buffer.positions[ch] = static_cast<Steinberg::int32>(next[ch] - starts[ch]);
    }

private:
    // As DelayBuffer::push, through a pointer to the write position.
    void pushChannel(Steinberg::int32 ch, double x)
    {
        double*& position = next[ch];
        position[length] = x;
        position[0] = x;
        if (++position == starts[ch] + length)
            position = starts[ch];
    }

    DelayBuffer& buffer;
    const Steinberg::int32 channels;
    const Steinberg::int32 length;
    double* const starts[2];
    double* next[2]; // each channel's write position
};

} // namespace TarnLib
