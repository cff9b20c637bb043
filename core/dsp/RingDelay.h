#pragma once

#include "pluginterfaces/base/ftypes.h"

#include <algorithm>

namespace TarnLib {

// A fixed delay of Length samples for each of several channels, each channel a ring with its
// own position, so that a delay step is one read and one write where the whole history is never
// read as a window. Nothing is allocated after construction.
template <Steinberg::int32 Length>
class RingDelay
{
public:
    static_assert(Length > 0 && (Length & (Length - 1)) == 0, "the position wraps by a mask");

    explicit RingDelay(Steinberg::int32 numChannels)
    : numChannels(numChannels), samples(new double[numChannels * Length]()),
      positions(new Steinberg::int32[numChannels]())
    {}
    ~RingDelay()
    {
        delete[] samples;
        delete[] positions;
    }
    RingDelay(const RingDelay&) = delete;
    RingDelay& operator=(const RingDelay&) = delete;

    // Silences every channel.
    void clear() { std::fill(samples, samples + numChannels * Length, 0.0); }

    // Returns the sample stored Length steps ago on `channel` and stores x in its place.
    double exchange(Steinberg::int32 channel, double x)
    {
        Steinberg::int32& position = positions[channel];
        double& slot = samples[channel * Length + position];
        const double out = slot;
        slot = x;
        position = (position + 1) & (Length - 1);
        return out;
    }

private:
    const Steinberg::int32 numChannels;
    double* samples;             // per channel Length samples
    Steinberg::int32* positions; // per channel the slot of the next step
};

} // namespace TarnLib
