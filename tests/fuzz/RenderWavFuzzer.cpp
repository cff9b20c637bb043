// libFuzzer target: the render tool's audio input, any file bytes read as the tool reads its
// --input and --sidechain files. A file that reads must hold channels of one length, and must
// write and read back to the same samples.
#include "tests/fuzz/FuzzChecks.h"

#include "tools/render/AudioFile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using namespace TarnTest;

namespace {

std::string folder;

bool sameSamples(const std::vector<double>& first, const std::vector<double>& second)
{
    return first.size() == second.size() &&
           (first.empty() || std::memcmp(first.data(), second.data(), first.size() * sizeof(double)) == 0);
}

} // namespace

// The files live in a folder of their own.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = makeTemporaryFolder("oskel-render-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string inputPath = folder + "/input.wav";
    const std::string outputPath = folder + "/output.wav";
    {
        std::ofstream(inputPath, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }

    AudioFile file;
    std::string error;
    if (!file.read(inputPath, error))
        return 0;
    require(file.countChannels() >= 1, "a read file has a channel");
    for (int channel = 0; channel < file.countChannels(); ++channel)
        require(file.channel(channel).size() == file.countFrames(), "every channel has every frame");
    if (!file.write(outputPath, true, error))
        return 0;
    AudioFile again;
    require(again.read(outputPath, error), "a written file reads");
    require(again.getSampleRate() == file.getSampleRate() && again.countChannels() == file.countChannels(),
            "a written file keeps its rate and channels");
    for (int channel = 0; channel < file.countChannels(); ++channel)
        require(sameSamples(again.channel(channel), file.channel(channel)), "a written file keeps its samples");
    return 0;
}
