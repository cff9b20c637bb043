#pragma once

#include "core/dsp/DelayBuffer.h"
#include "core/dsp/OversamplingKernels.h"
#include "core/dsp/ResamplerDesign.h"

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

// The oversampling around a product's stages: the dry-path delay, interpolation of each channel
// into `factor` phases, and decimation back to the base rate, for `numChannels` channels.
// A product runs its per-sample stages over a block of up to kBlockLength base samples, storing
// each oversampled value with store(); decimate() then forms the block's base-rate values at
// once, each channel's outputs side by side in vector lanes, and keeps the histories for the
// next block. Nothing is allocated after construction.
class OversamplingFrame
{
public:
    static constexpr Steinberg::int32 kBlockLength = 2 * OversamplingKernels::kDecimationGroup;

    OversamplingFrame(Steinberg::int32 numChannels, Steinberg::int32 factor);
    ~OversamplingFrame();
    OversamplingFrame(const OversamplingFrame&) = delete;
    OversamplingFrame& operator=(const OversamplingFrame&) = delete;

    // Replaces `frame` (null or a frame of its own) by a new silent one; the previous frame is
    // deleted only once the new one exists.
    static void replace(OversamplingFrame*& frame, Steinberg::int32 numChannels, Steinberg::int32 factor);

    // Silences every history and the dry path.
    void clear();

    Steinberg::int32 getFactor() const { return factor; }

    // The delay step of the dry path: returns the input of kOversamplingLatency samples ago.
    double delayDry(Steinberg::int32 channel, double x) { return dryDelay.exchange(channel, x); }

    // Stores x in the channel's interpolation history and writes its `factor` oversampled
    // values, in time order, to `phases`.
    void interpolate(Steinberg::int32 channel, double x, double* phases)
    {
        interpolate(interpolationHistory, channel, x, phases);
    }
    // The same with a history of kInterpolationHistoryLength samples of the caller's own, for a
    // signal that is interpolated but never decimated (an external key).
    void interpolate(DelayBuffer& history, Steinberg::int32 channel, double x, double* phases) const
    {
        history.push(channel, x);
        kernels->interpolate(history.newest(channel), interpolationKernel, factor, phases);
    }

    // The oversampled value of sample n (< kBlockLength) of the block at `phase`.
    void store(Steinberg::int32 channel, Steinberg::int32 n, Steinberg::int32 phase, double value)
    {
        planes[(channel * kMaxOversampling + phase) * kPlaneLength + OversamplingKernels::kPlaneHistory + n] = value;
    }

    // Decimates samples 0 .. count - 1 of channels 0 .. numChannelsUsed - 1 and keeps their last
    // values as the history of the next block.
    void decimate(Steinberg::int32 numChannelsUsed, Steinberg::int32 count);
    // The base-rate value of sample n of the block last decimated.
    double decimated(Steinberg::int32 channel, Steinberg::int32 n) const { return wet[channel * kBlockLength + n]; }

private:
    static constexpr Steinberg::int32 kPlaneLength = OversamplingKernels::kPlaneHistory + kBlockLength;

    const Steinberg::int32 numChannels;
    const Steinberg::int32 factor;
    const OversamplingKernels* kernels;
    double interpolationKernel[kInterpolationKernelSize]; // tap by tap: the phases of tap k together
    double decimationKernel[kDecimationKernelSize];
    DelayBuffer interpolationHistory;
    DelayBuffer dryDelay;
    double* planes; // per channel kMaxOversampling phase planes of kPlaneLength values
    double* wet;    // per channel kBlockLength decimated values
};

} // namespace TarnLib
