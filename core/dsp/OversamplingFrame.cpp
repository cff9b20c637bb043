#include "core/dsp/OversamplingFrame.h"

#include <algorithm>

namespace TarnLib {

using Steinberg::int32;

OversamplingFrame::OversamplingFrame(int32 numChannels, int32 factor)
: numChannels(numChannels), factor(factor), kernels(&OversamplingKernels::forThisProcess()),
  interpolationHistory(numChannels, kInterpolationHistoryLength), dryDelay(numChannels, kOversamplingLatency),
  planes(new double[numChannels * kMaxOversampling * kPlaneLength]()),
  wet(new double[numChannels * kBlockLength]())
{
    double rows[kInterpolationKernelSize];
    designResamplingKernels(rows, decimationKernel, factor);
    for (int32 p = 0; p < factor; ++p)
        for (int32 k = 0; k < kInterpolationTaps; ++k)
            interpolationKernel[k * factor + p] = rows[p * kInterpolationTaps + k];
}

OversamplingFrame::~OversamplingFrame()
{
    delete[] planes;
    delete[] wet;
}

void OversamplingFrame::replace(OversamplingFrame*& frame, int32 numChannels, int32 factor)
{
    OversamplingFrame* previous = frame;
    frame = new OversamplingFrame(numChannels, factor);
    delete previous;
}

void OversamplingFrame::clear()
{
    interpolationHistory.clear();
    dryDelay.clear();
    std::fill(planes, planes + numChannels * kMaxOversampling * kPlaneLength, 0.0);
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
