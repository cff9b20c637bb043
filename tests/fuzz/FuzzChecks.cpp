#include "tests/fuzz/FuzzChecks.h"

#include "tests/host/AudioBlock.h"

#include <cmath>
#include <cstdio>

using namespace Steinberg;

namespace TarnTest {

void require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "property violated: %s\n", what);
    __builtin_trap();
}

bool outputIsFinite(AudioBlock& block, int32 numSamples)
{
    for (int32 bus = 0; bus < block.countOutputs(); ++bus)
        for (int32 channel = 0; channel < block.output(bus).numChannels; ++channel)
            for (int32 index = 0; index < numSamples; ++index)
                if (!std::isfinite(block.getOutput(bus, channel, index)))
                    return false;
    return true;
}

} // namespace TarnTest
