/*
 * Turns a broken property into a crash the fuzzer can record: a failed check ends in require,
 * which prints the reason and then traps. outputIsFinite alone returns its verdict and leaves the
 * stopping to its caller.
 */
#include "tests/fuzz/FuzzChecks.h"

#include "tests/host/AudioBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace Steinberg;

namespace TarnTest {

void require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "property violated: %s\n", what);
    __builtin_trap();
}

void requireSameBytes(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected, const char* what)
{
    if (actual == expected)
        return;
    size_t at = 0;
    // Ends at the first difference or, when one string is the beginning of the other, at the end
    // of the shorter one.
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    std::fprintf(stderr, "%zu bytes instead of %zu, differing from byte %zu:\n", actual.size(), expected.size(), at);
    for (const auto* bytes : {&actual, &expected}) {
        // Prints up to 12 bytes on either side of the difference; the min keeps the unsigned start
        // from wrapping below 0. With at = 5 it prints bytes 0 to 16 at most, with the bar after
        // byte 4.
        for (size_t index = at - std::min<size_t>(at, 12); index < std::min(bytes->size(), at + 12); ++index)
            std::fprintf(stderr, "%02x%s", (*bytes)[index], index + 1 == at ? " | " : " ");
        std::fprintf(stderr, "\n");
    }
    require(false, what);
}

std::string makeTemporaryFolder(const std::string& prefix)
{
    const char* temporary = std::getenv("TMPDIR");
    std::string folder = std::string(temporary && *temporary ? temporary : "/tmp") + "/" + prefix + "-XXXXXX";
    // mkdtemp replaces the six X in place, so the string itself holds the new folder's name
    // afterwards.
    require(mkdtemp(folder.data()) != nullptr, "a temporary folder can be made");
    return folder;
}

namespace {

template <typename Sample>
bool samplesAreFinite(const Sample* samples, int32 numSamples)
{
    // isfinite rejects infinities as well as NaN; an empty range counts as finite.
    return std::all_of(samples, samples + numSamples, [](Sample sample) { return std::isfinite(sample); });
}

} // namespace

// The buffers are read directly rather than a sample at a time through the block's accessors,
// which took a good part of every fuzzer's time.
bool outputIsFinite(AudioBlock& block, int32 numSamples)
{
    for (int32 bus = 0; bus < block.countOutputs(); ++bus) {
        const Vst::AudioBusBuffers& buffers = block.output(bus);
        for (int32 channel = 0; channel < buffers.numChannels; ++channel)
            if (block.getSampleSize() == Vst::kSample32
                    ? !samplesAreFinite(buffers.channelBuffers32[channel], numSamples)
                    : !samplesAreFinite(buffers.channelBuffers64[channel], numSamples))
                return false;
    }
    return true;
}

} // namespace TarnTest
