#pragma once

#include "core/dsp/OversamplingKernels.h"
#include "core/dsp/ResamplerDesign.h"
#include "core/dsp/RingDelay.h"

#include "pluginterfaces/base/ftypes.h"

#include <algorithm>

namespace TarnLib {

// The oversampling around a product's stages: the dry-path delay of `numChannels` channels, and
// for the first kMaxBlockChannels of them, the processed channels, interpolation into `factor`
// phases and decimation back to the base rate, with the interpolation alone for `numKeyChannels`
// more (numbered after the numChannels). A product works in
// blocks of up to kBlockLength base samples: interpolate() forms the oversampled input of the
// whole block, the product runs its per-sample stages over it and stores each oversampled value
// with store(), and decimate() forms the block's base-rate values; each channel's samples are
// side by side in vector lanes, and the histories are kept for the next block. Each history has
// room for several blocks after its past samples, so that a block is written where the last one
// ended and the past samples are moved to the front only when that room runs out. Nothing is
// allocated after construction.
class OversamplingFrame
{
public:
    // Two groups of outputs: the fixed costs of a block are shared by twice the samples, and the
    // decimation of a single channel forms both groups side by side.
    static constexpr Steinberg::int32 kBlockLength = 2 * OversamplingKernels::kDecimationGroup;
    static constexpr Steinberg::int32 kMaxBlockChannels = 2;

    OversamplingFrame(Steinberg::int32 numChannels, Steinberg::int32 numKeyChannels, Steinberg::int32 factor);
    ~OversamplingFrame();
    OversamplingFrame(const OversamplingFrame&) = delete;
    OversamplingFrame& operator=(const OversamplingFrame&) = delete;

    // Replaces `frame` (null or a frame of its own) by a new silent one; the previous frame is
    // deleted only once the new one exists.
    static void replace(OversamplingFrame*& frame, Steinberg::int32 numChannels, Steinberg::int32 numKeyChannels,
                        Steinberg::int32 factor);

    // Silences every history and the dry path.
    void clear();

    // Without a frame (before the first set-up) there are no histories to run a block through:
    // the block's signal is left as it is.
    template <typename Sample>
    static void passUnchanged(Sample** inputs, Sample** outputs, Steinberg::int32 channels,
                              Steinberg::int32 numSamples);

    Steinberg::int32 getFactor() const { return factor; }

    // The delay step of the dry path: returns the input of kOversamplingLatency samples ago.
    double delayDry(Steinberg::int32 channel, double x) { return dryDelay.exchange(channel, x); }

    // Interpolation: the caller writes the block's inputs of a channel to blockInput(channel)[n],
    // n < count, then interpolate(channel, count) forms their oversampled values, read with
    // interpolated(), and keeps the inputs as the history of the next block. A channel's
    // interpolated value lies where store() puts its output: read it before storing there.
    double* blockInput(Steinberg::int32 channel) { return inputBlocks[channel]; }
    void interpolate(Steinberg::int32 channel, Steinberg::int32 count);
    // Keeps the block's inputs of a channel as the history of the next block without forming
    // their oversampled values, for a channel that no stage reads in this block.
    void keepHistory(Steinberg::int32 channel, Steinberg::int32 count);
    double interpolated(Steinberg::int32 channel, Steinberg::int32 n, Steinberg::int32 phase) const
    {
        return blockPhase(channel, phase)[n];
    }
    // The same values of a phase as one array: element n is interpolated(channel, n, phase).
    const double* interpolatedPhase(Steinberg::int32 channel, Steinberg::int32 phase) const
    {
        return blockPhase(channel, phase);
    }

    // The oversampled value of sample n (< kBlockLength) of the block at `phase`.
    void store(Steinberg::int32 channel, Steinberg::int32 n, Steinberg::int32 phase, double value)
    {
        storedPhase(channel, phase)[n] = value;
    }
    // The same places of a phase as one array: element n is where store(channel, n, phase, ·) puts
    // its value.
    double* storedPhase(Steinberg::int32 channel, Steinberg::int32 phase) const
    {
        return phaseBlocks[channel * factor + phase];
    }

    // Decimates samples 0 .. count - 1 of channels 0 .. numChannelsUsed - 1 and keeps their last
    // values as the history of the next block.
    void decimate(Steinberg::int32 numChannelsUsed, Steinberg::int32 count);
    // The base-rate value of sample n of the block last decimated.
    double decimated(Steinberg::int32 channel, Steinberg::int32 n) const { return wet[channel * kBlockLength + n]; }

private:
    // The front of phase `phase` of a processed channel's plane, and of the block inputs of a
    // processed channel or key channel: each holds the past samples and then the room for blocks.
    double* planeFront(Steinberg::int32 channel, Steinberg::int32 phase) const
    {
        return planes + (channel * factor + phase) * kPlaneLength;
    }
    double* inputFront(Steinberg::int32 channel) const
    {
        const Steinberg::int32 slot = channel < numChannels ? channel : channel - numChannels + numBlockChannels;
        return inputs + slot * kInputLength;
    }
    // The block's oversampled values of a channel at `phase`: in the channel's phase plane, or
    // for a key channel in its own block.
    double* blockPhase(Steinberg::int32 channel, Steinberg::int32 phase) const
    {
        if (channel < numChannels)
            return storedPhase(channel, phase);
        return keyPhases + ((channel - numChannels) * factor + phase) * kBlockLength;
    }

    // Where the next block starts once the current one ends at `blockEnd`: right there while the
    // room behind the `historyLength` past samples at `front` still holds a whole block, else
    // behind them once the last historyLength values have been moved to the front.
    static double* nextBlock(double* front, double* blockEnd, Steinberg::int32 historyLength);
    // Whether the room behind the past samples at `front` still holds a whole block after `blockEnd`.
    static bool holdsNextBlock(const double* front, const double* blockEnd, Steinberg::int32 historyLength)
    {
        return blockEnd + kBlockLength <= front + historyLength + kRoom;
    }
    // Moves the last historyLength values before `blockEnd` to `front`; returns where they end.
    static double* movePastToFront(double* front, double* blockEnd, Steinberg::int32 historyLength);
    // Every block starts behind the past samples.
    void rewind();

    // Blocks a history holds behind its past samples before they are moved to the front.
    static constexpr Steinberg::int32 kRoomBlocks = 2;
    static constexpr Steinberg::int32 kRoom = kRoomBlocks * kBlockLength;
    static constexpr Steinberg::int32 kPlaneLength = OversamplingKernels::kPlaneHistory + kRoom;
    static constexpr Steinberg::int32 kInputHistory = kInterpolationTaps - 1;
    static constexpr Steinberg::int32 kInputLength = kInputHistory + kRoom;

    const Steinberg::int32 numChannels;
    const Steinberg::int32 numBlockChannels; // the processed channels
    const Steinberg::int32 numInterpolated;  // the processed channels and the key channels
    const Steinberg::int32 factor;
    const OversamplingKernels* kernels;
    const ResamplingKernels& resampling;
    RingDelay<kOversamplingLatency> dryDelay;
    double* planes;       // per processed channel `factor` phase planes of kPlaneLength values
    double* inputs;       // per processed and key channel kInputLength block inputs, the history first
    double* keyPhases;    // per key channel `factor` phases of kBlockLength interpolated values
    double** inputBlocks; // per channel and key channel where its block inputs start (null unprocessed)
    // Per processed channel and phase where the block starts in its plane, held in the frame so
    // that the per-sample stages reach a value with no more loads than through a fixed layout.
    double* phaseBlocks[kMaxBlockChannels * kMaxOversampling] = {};
    // Per processed channel the decimated values of the block, held in the frame so that reading
    // one takes no load of where they lie.
    double wet[kMaxBlockChannels * kBlockLength] = {};
    double* wetBlocks[kMaxBlockChannels] = {}; // per processed channel its decimated values in `wet`
};

template <typename Sample>
void OversamplingFrame::passUnchanged(Sample** inputs, Sample** outputs, Steinberg::int32 channels,
                                      Steinberg::int32 numSamples)
{
    for (Steinberg::int32 ch = 0; ch < channels; ++ch) {
        if (inputs[ch] != outputs[ch])
            std::copy(inputs[ch], inputs[ch] + numSamples, outputs[ch]);
    }
}

} // namespace TarnLib
