#pragma once

#include "core/dsp/ResamplerDesign.h"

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

    // Interpolation by `factor` (1, 2 or 4) in a history of kInterpolationHistoryLength samples:
    // stores x and writes the `factor` oversampled values, in time order, to `phases`.
    // `kernel` holds `factor` rows of kInterpolationTaps taps (designPolyphaseLowpass).
    inline void interpolate(Steinberg::int32 channel, double x, const double* kernel, Steinberg::int32 factor,
                            double* phases);
    // Decimation by `factor` (1, 2 or 4) of channels 0 .. count - 1 in a history of
    // decimationTapsFor(factor) samples: forms each channel's base-rate output in `outputs` from
    // the stored values, then stores the channel's `factor` values, which start at
    // phases + channel * stride, in time order. `kernel` is the windowed-sinc kernel of as many
    // taps. Each channel's sum runs in kernel order; channels are summed in pairs side by side,
    // so that the two chains of additions overlap.
    inline void decimate(Steinberg::int32 count, const double* phases, Steinberg::int32 stride, const double* kernel,
                         Steinberg::int32 factor, double* outputs);

    Steinberg::int32 length;      // samples kept per channel
    Steinberg::int32 numChannels;
    double** channels;            // per channel 2 * length doubles, mirrored
    Steinberg::int32* positions;  // per channel the write position, 0 <= position < length

private:
    template <int Factor>
    inline void decimationSums(Steinberg::int32 count, const double* kernel, double* outputs) const;
};

namespace DelayBufferDetail {

// Each phase's sum runs over k = 0 .. 32 in order; the phases are formed side by side.
template <int Factor>
inline void interpolatePhases(const double* newest, const double* kernel, double* phases)
{
    double sums[Factor] = {};
    for (int k = 0; k < kInterpolationTaps; ++k)
        for (int p = 0; p < Factor; ++p)
            sums[p] += kernel[p * kInterpolationTaps + k] * newest[-k];
    for (int p = 0; p < Factor; ++p)
        phases[p] = sums[p];
}

// Sum of kernel[j] * d[j] over j = 0 .. taps - 1 in order, d[0] the oldest stored value and
// d[j] (j >= 1) the value stored j pushes ago.
template <int Factor>
inline double decimationSum(const double* history, Steinberg::int32 position, const double* kernel)
{
    constexpr int taps = 2 * kResamplerHalfLength * Factor + 1;
    const double* afterNewest = history + position + taps; // d[j] = afterNewest[-j] for j >= 1
    double y = kernel[0] * history[position];
    for (int j = 1; j < taps; ++j)
        y += kernel[j] * afterNewest[-j];
    return y;
}

// The sums of decimationSum for two channels, formed side by side.
template <int Factor>
inline void decimationSumPair(const double* const* histories, const Steinberg::int32* positions, const double* kernel,
                              double* outputs)
{
    constexpr int taps = 2 * kResamplerHalfLength * Factor + 1;
    const double* afterNewest0 = histories[0] + positions[0] + taps;
    const double* afterNewest1 = histories[1] + positions[1] + taps;
    double y0 = kernel[0] * histories[0][positions[0]];
    double y1 = kernel[0] * histories[1][positions[1]];
    for (int j = 1; j < taps; ++j) {
        y0 += kernel[j] * afterNewest0[-j];
        y1 += kernel[j] * afterNewest1[-j];
    }
    outputs[0] = y0;
    outputs[1] = y1;
}

} // namespace DelayBufferDetail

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

inline void DelayBuffer::interpolate(Steinberg::int32 channel, double x, const double* kernel,
                                     Steinberg::int32 factor, double* phases)
{
    double* history = channels[channel];
    const Steinberg::int32 position = positions[channel];
    history[position + length] = x;
    history[position] = x;
    const double* newest = history + position + length;
    if (factor == 4)
        DelayBufferDetail::interpolatePhases<4>(newest, kernel, phases);
    else if (factor == 2)
        DelayBufferDetail::interpolatePhases<2>(newest, kernel, phases);
    else
        DelayBufferDetail::interpolatePhases<1>(newest, kernel, phases);
    positions[channel] = position + 1 == length ? 0 : position + 1;
}

template <int Factor>
inline void DelayBuffer::decimationSums(Steinberg::int32 count, const double* kernel, double* outputs) const
{
    Steinberg::int32 channel = 0;
    for (; channel + 1 < count; channel += 2)
        DelayBufferDetail::decimationSumPair<Factor>(channels + channel, positions + channel, kernel, outputs + channel);
    if (channel < count)
        outputs[channel] = DelayBufferDetail::decimationSum<Factor>(channels[channel], positions[channel], kernel);
}

inline void DelayBuffer::decimate(Steinberg::int32 count, const double* phases, Steinberg::int32 stride,
                                  const double* kernel, Steinberg::int32 factor, double* outputs)
{
    if (factor == 4)
        decimationSums<4>(count, kernel, outputs);
    else if (factor == 2)
        decimationSums<2>(count, kernel, outputs);
    else
        decimationSums<1>(count, kernel, outputs);
    for (Steinberg::int32 channel = 0; channel < count; ++channel)
        for (Steinberg::int32 p = 0; p < factor; ++p)
            push(channel, phases[channel * stride + p]);
}

} // namespace TarnLib
