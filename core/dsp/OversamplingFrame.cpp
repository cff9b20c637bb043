/*
 * Manages the memory and the block positions around the resampling kernels, which do the
 * filtering. For each block the inputs are interpolated into phases, the stages overwrite those
 * phases in place, and decimate() reads them into `wet`. Input positions advance in keepHistory()
 * and plane positions in decimate(), so each should run once per block for a channel in use.
 */
#include "core/dsp/OversamplingFrame.h"

#include <algorithm>

namespace TarnLib {

using Steinberg::int32;

OversamplingFrame::OversamplingFrame(int32 numChannels, int32 numKeyChannels, int32 factor)
: numChannels(numChannels), numBlockChannels(std::min(numChannels, kMaxBlockChannels)),
  numInterpolated(numBlockChannels + numKeyChannels), factor(factor), kernels(&OversamplingKernels::forThisProcess()),
  resampling(resamplingKernelsFor(factor)), dryDelay(numChannels),
  planes(new double[numBlockChannels * factor * kPlaneLength]()), inputs(new double[numInterpolated * kInputLength]()),
  keyPhases(new double[numKeyChannels * factor * kBlockLength]()),
  inputBlocks(new double*[numChannels + numKeyChannels]())
{
    // These pointers, like phaseBlocks, lead into storage the frame already holds, so the
    // destructor does not free them.
    for (int32 c = 0; c < numBlockChannels; ++c)
        wetBlocks[c] = wet + c * kBlockLength;
    rewind();
}

OversamplingFrame::~OversamplingFrame()
{
    delete[] planes;
    delete[] inputs;
    delete[] keyPhases;
    delete[] inputBlocks;
}

void OversamplingFrame::replace(OversamplingFrame*& frame, int32 numChannels, int32 numKeyChannels, int32 factor)
{
    OversamplingFrame* previous = frame;
    frame = new OversamplingFrame(numChannels, numKeyChannels, factor);
    delete previous;
}

void OversamplingFrame::clear()
{
    dryDelay.clear();
    std::fill(planes, planes + numBlockChannels * factor * kPlaneLength, 0.0);
    std::fill(inputs, inputs + numInterpolated * kInputLength, 0.0);
    // The zeroed fronts become the past samples again. `wet` and keyPhases carry nothing from
    // block to block and need no clearing.
    rewind();
}

void OversamplingFrame::rewind()
{
    const int32 numKeyChannels = numInterpolated - numBlockChannels;
    for (int32 c = 0; c < numBlockChannels; ++c)
        inputBlocks[c] = inputFront(c) + kInputHistory;
    // Key channels are numbered after all channels but stored after the processed ones: with 6
    // channels, key 0 is channel 6 and uses input slot 6 - 6 + 2 = 2.
    for (int32 k = 0; k < numKeyChannels; ++k)
        inputBlocks[numChannels + k] = inputFront(numChannels + k) + kInputHistory;
    for (int32 c = 0; c < numBlockChannels; ++c)
        for (int32 p = 0; p < factor; ++p)
            phaseBlocks[c * factor + p] = planeFront(c, p) + OversamplingKernels::kPlaneHistory;
}

void OversamplingFrame::interpolate(int32 channel, int32 count)
{
    // A processed channel's phases are its planes' blocks; a key channel has no place among them,
    // and its phases lie in its own block.
    double* keyPhaseBlocks[kMaxOversampling];
    double* const* phases = keyPhaseBlocks;
    if (channel < numChannels)
        phases = &phaseBlocks[channel * factor];
    else
        for (int32 p = 0; p < factor; ++p)
            keyPhaseBlocks[p] = blockPhase(channel, p);
    kernels->interpolateBlock(blockInput(channel), resampling.interpolation, factor, count, phases);
    // Must follow the kernel call, as it moves blockInput(channel) on to the next block.
    keepHistory(channel, count);
}

void OversamplingFrame::keepHistory(int32 channel, int32 count)
{
    inputBlocks[channel] = nextBlock(inputFront(channel), inputBlocks[channel] + count, kInputHistory);
}

void OversamplingFrame::decimate(int32 numChannelsUsed, int32 count)
{
    constexpr int32 H = OversamplingKernels::kPlaneHistory;
    kernels->decimate(phaseBlocks, numChannelsUsed, factor, count, resampling.decimation, wetBlocks);
    for (int32 c = 0; c < numChannelsUsed; ++c) {
        // All phases of a channel lie at the same place in their planes: one test serves them all.
        double** blocks = phaseBlocks + c * factor;
        if (holdsNextBlock(planeFront(c, 0), blocks[0] + count, H)) {
            for (int32 p = 0; p < factor; ++p)
                blocks[p] += count;
        } else {
            // Moving the planes leaves the decimated values intact, since they lie apart in `wet`.
            for (int32 p = 0; p < factor; ++p)
                blocks[p] = movePastToFront(planeFront(c, p), blocks[p] + count, H);
        }
    }
}

double* OversamplingFrame::nextBlock(double* front, double* blockEnd, int32 historyLength)
{
    // With full blocks and room for two, the first block's end still leaves space for another; the
    // second's does not, so its last values move to the front.
    return holdsNextBlock(front, blockEnd, historyLength) ? blockEnd : movePastToFront(front, blockEnd, historyLength);
}

double* OversamplingFrame::movePastToFront(double* front, double* blockEnd, int32 historyLength)
{
    // A move happens only when blockEnd lies more than a block past the history, so the source
    // starts after `front` and a forward copy is correct even if the ranges overlap.
    std::copy(blockEnd - historyLength, blockEnd, front);
    return front + historyLength;
}

} // namespace TarnLib
