#pragma once

#include "core/dsp/ChannelLanes.h"
#include "core/dsp/OversamplingFrame.h"
#include "core/dsp/ResamplerDesign.h"

#include "pluginterfaces/base/ftypes.h"

namespace TarnLib {

// What OSKEL VANTOR's gain computer reads and writes over one block of oversampled samples:
// element n * F + p is phase p of base sample n (F the oversampling factor), its lanes the two
// channels.
struct VantorGainBlock
{
    static constexpr Steinberg::int32 kLength = OversamplingFrame::kBlockLength * kMaxOversampling;

    DoublePair level[kLength]; // the detector levels
    DoublePair link[kLength];  // the glides of the element's base sample
    DoublePair torque[kLength];
    DoublePair listen[kLength];
    DoublePair program[kLength]; // the valve stage's output
    DoublePair side[kLength];    // the shaped side-chain signal
    DoublePair gain[kLength];    // written: the gains
    DoublePair output[kLength];  // written: the gained program, or with "Listen" the side chain
};

// The gain computer and the monitor switch over a block, compiled once per instruction set with
// the lane-wise exp and log of VectorMath, so that every set gives identical results.
struct VantorGainKernels
{
    // Elements 0 .. count - 1 rounded up to kGroup, which the block's inputs must hold; in stereo
    // each channel's level is moved towards the channels' mean, in mono it is its own.
    void (*run)(VantorGainBlock& block, Steinberg::int32 count, bool stereo);

    // Elements in the widest vector of any set.
    static constexpr Steinberg::int32 kGroup = 4;

    // The set of the instruction set the oversampling kernels run with in this process.
    static const VantorGainKernels& forThisProcess();
    // The SSE2 set, which every x86-64 processor runs.
    static const VantorGainKernels& sse2();
    // The AVX2 set, or null where the processor lacks AVX2.
    static const VantorGainKernels* avx2();
    // The AVX-512 set, or null where the processor lacks AVX-512F.
    static const VantorGainKernels* avx512();

private:
    // The wider sets without the processor check; their sources are compiled for their sets.
    static const VantorGainKernels& avx2Unchecked();
    static const VantorGainKernels& avx512Unchecked();
};

} // namespace TarnLib
