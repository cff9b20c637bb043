#include "core/dsp/OversamplingFrame.h"

#include <algorithm>

namespace TarnLib {

using Steinberg::int32;

OversamplingFrame::OversamplingFrame(int32 numChannels, int32 numKeyChannels, int32 factor)
: numChannels(numChannels), numInterpolated(std::min(numChannels, kMaxBlockChannels) + numKeyChannels),
  numBlockChannels(std::min(numChannels, kMaxBlockChannels)), factor(factor),
  kernels(&OversamplingKernels::forThisProcess()), resampling(resamplingKernelsFor(factor)),
  dryDelay(numChannels, kOversamplingLatency), planes(new double[numBlockChannels * factor * kPlaneLength]()),
  inputs(new double[numInterpolated * kInputLength]()), keyPhases(new double[numKeyChannels * factor * kBlockLength]()),
  wet(new double[numBlockChannels * kBlockLength]()), planePositions(new int32[numBlockChannels + numInterpolated]()),
  inputPositions(planePositions + numBlockChannels)
{
}

OversamplingFrame::~OversamplingFrame()
{
    delete[] planes;
    delete[] inputs;
    delete[] keyPhases;
    delete[] wet;
    delete[] planePositions;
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
    std::fill(planePositions, planePositions + numBlockChannels + numInterpolated, 0);
}

void OversamplingFrame::interpolate(int32 channel, int32 count)
{
    double* phases[kMaxOversampling];
    for (int32 p = 0; p < factor; ++p)
        phases[p] = blockPhase(channel, p);
    kernels->interpolateBlock(blockInput(channel), resampling.interpolation, factor, count, phases);
    keepHistory(channel, count);
}

void OversamplingFrame::keepHistory(int32 channel, int32 count)
{
    const int32 slot = inputSlot(channel);
    double* input = inputs + slot * kInputLength;
    inputPositions[slot] = nextStart(inputPositions[slot] + count, kInputHistory, &input, 1);
}

void OversamplingFrame::decimate(int32 numChannelsUsed, int32 count)
{
    const double* phasePlanes[kMaxBlockChannels * kMaxOversampling] = {};
    double* outputs[kMaxBlockChannels] = {};
    for (int32 c = 0; c < numChannelsUsed; ++c) {
        for (int32 p = 0; p < factor; ++p)
            phasePlanes[c * factor + p] = plane(c, p);
        outputs[c] = wet + c * kBlockLength;
    }
    kernels->decimate(phasePlanes, numChannelsUsed, factor, count, resampling.decimation, outputs);
    for (int32 c = 0; c < numChannelsUsed; ++c) {
        double* starts[kMaxOversampling];
        for (int32 p = 0; p < factor; ++p)
            starts[p] = planeStart(c, p);
        planePositions[c] = nextStart(planePositions[c] + count, OversamplingKernels::kPlaneHistory, starts, factor);
    }
}

int32 OversamplingFrame::nextStart(int32 end, int32 length, double* const* histories, int32 count)
{
    if (end + kBlockLength <= kRoom)
        return end;
    for (int32 i = 0; i < count; ++i)
        std::copy(histories[i] + end, histories[i] + end + length, histories[i]);
    return 0;
}

} // namespace TarnLib
