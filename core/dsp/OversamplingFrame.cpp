#include "core/dsp/OversamplingFrame.h"

#include <algorithm>

namespace TarnLib {

using Steinberg::int32;

OversamplingFrame::OversamplingFrame(int32 numChannels, int32 numKeyChannels, int32 factor)
: numChannels(numChannels), numInterpolated(numChannels + numKeyChannels),
  numBlockChannels(std::min(numChannels, kMaxBlockChannels)), factor(factor),
  kernels(&OversamplingKernels::forThisProcess()), dryDelay(numChannels, kOversamplingLatency),
  planes(new double[numChannels * factor * kPlaneLength]()), inputs(new double[numInterpolated * kInputLength]()),
  keyPhases(new double[numKeyChannels * factor * kBlockLength]()), wet(new double[numBlockChannels * kBlockLength]())
{
    designResamplingKernels(interpolationRows, decimationKernel, factor);
}

OversamplingFrame::~OversamplingFrame()
{
    delete[] planes;
    delete[] inputs;
    delete[] keyPhases;
    delete[] wet;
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
    std::fill(planes, planes + numChannels * factor * kPlaneLength, 0.0);
    std::fill(inputs, inputs + numInterpolated * kInputLength, 0.0);
}

void OversamplingFrame::interpolate(int32 channel, int32 count)
{
    double* input = inputs + channel * kInputLength;
    double* phases[kMaxOversampling];
    for (int32 p = 0; p < factor; ++p)
        phases[p] = blockPhase(channel, p);
    kernels->interpolateBlock(input + kInputHistory, interpolationRows, factor, count, phases);
    keepHistory(channel, count);
}

void OversamplingFrame::keepHistory(int32 channel, int32 count)
{
    double* input = inputs + channel * kInputLength;
    std::copy(input + count, input + count + kInputHistory, input);
}

void OversamplingFrame::decimate(int32 numChannelsUsed, int32 count)
{
    constexpr int32 H = OversamplingKernels::kPlaneHistory;
    const double* phasePlanes[kMaxBlockChannels * kMaxOversampling] = {};
    double* outputs[kMaxBlockChannels] = {};
    for (int32 c = 0; c < numChannelsUsed; ++c) {
        for (int32 p = 0; p < factor; ++p)
            phasePlanes[c * factor + p] = plane(c, p);
        outputs[c] = wet + c * kBlockLength;
    }
    kernels->decimate(phasePlanes, numChannelsUsed, factor, count, decimationKernel, outputs);
    for (int32 c = 0; c < numChannelsUsed; ++c)
        for (int32 p = 0; p < factor; ++p)
            std::copy(plane(c, p) + count, plane(c, p) + count + H, plane(c, p));
}

} // namespace TarnLib
