#include "core/dsp/OversamplingFrame.h"

#include <algorithm>

namespace TarnLib {

using Steinberg::int32;

OversamplingFrame::OversamplingFrame(int32 numChannels, int32 numKeyChannels, int32 factor)
: numChannels(numChannels), numInterpolated(numChannels + numKeyChannels), factor(factor),
  kernels(&OversamplingKernels::forThisProcess()), dryDelay(numChannels, kOversamplingLatency),
  planes(new double[numChannels * kMaxOversampling * kPlaneLength]()),
  wet(new double[numChannels * kBlockLength]()), inputs(new double[numInterpolated * kInputLength]()),
  upsampled(new double[numInterpolated * kMaxOversampling * kBlockLength]())
{
    designResamplingKernels(interpolationRows, decimationKernel, factor);
}

OversamplingFrame::~OversamplingFrame()
{
    delete[] planes;
    delete[] wet;
    delete[] inputs;
    delete[] upsampled;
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
    std::fill(planes, planes + numChannels * kMaxOversampling * kPlaneLength, 0.0);
    std::fill(inputs, inputs + numInterpolated * kInputLength, 0.0);
}

void OversamplingFrame::interpolate(int32 channel, int32 count)
{
    double* input = inputs + channel * kInputLength;
    double* phases[kMaxOversampling];
    for (int32 p = 0; p < factor; ++p)
        phases[p] = upsampled + (channel * kMaxOversampling + p) * kBlockLength;
    kernels->interpolateBlock(input + kInputHistory, interpolationRows, factor, count, phases);
    std::copy(input + count, input + count + kInputHistory, input);
}

void OversamplingFrame::decimate(int32 numChannelsUsed, int32 count)
{
    constexpr int32 H = OversamplingKernels::kPlaneHistory;
    for (int32 c = 0; c < numChannelsUsed; ++c) {
        double* channelPlanes = planes + c * kMaxOversampling * kPlaneLength;
        const double* phasePlanes[kMaxOversampling];
        for (int32 p = 0; p < factor; ++p)
            phasePlanes[p] = channelPlanes + p * kPlaneLength;
        kernels->decimate(phasePlanes, factor, count, decimationKernel, wet + c * kBlockLength);
        for (int32 p = 0; p < factor; ++p)
            std::copy(channelPlanes + p * kPlaneLength + count, channelPlanes + p * kPlaneLength + count + H,
                      channelPlanes + p * kPlaneLength);
    }
}

} // namespace TarnLib
