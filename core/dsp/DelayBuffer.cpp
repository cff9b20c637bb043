/*
 * Allocates, silences and frees the mirrored histories that the inline per-sample operations run
 * on.
 */
#include "core/dsp/DelayBuffer.h"

#include <algorithm>

namespace TarnLib {

using Steinberg::int32;

DelayBuffer::DelayBuffer(int32 numChannels, int32 length)
: length(length), numChannels(numChannels), channels(new double*[numChannels]), positions(new int32[numChannels]())
{
    for (int32 c = 0; c < numChannels; ++c)
        channels[c] = new double[2 * length]();
}

DelayBuffer::~DelayBuffer()
{
    double** ownedChannels = channels;
    int32* ownedPositions = positions;
    channels = nullptr;
    positions = nullptr;
    for (int32 c = 0; c < numChannels; ++c)
        delete[] ownedChannels[c];
    delete[] ownedChannels;
    delete[] ownedPositions;
}

void DelayBuffer::replace(DelayBuffer*& buffer, int32 numChannels, int32 length)
{
    // If the allocation throws, `buffer` still points at the previous history.
    DelayBuffer* previous = buffer;
    buffer = new DelayBuffer(numChannels, length);
    delete previous;
}

void DelayBuffer::clear()
{
    if (!channels)
        return;
    for (int32 c = 0; c < numChannels; ++c) {
        // Both copies must be zeroed: exchange reads the upper one, and windows that start below
        // `length` reach into the lower one.
        std::fill(channels[c], channels[c] + 2 * length, 0.0);
        positions[c] = 0;
    }
}

} // namespace TarnLib
