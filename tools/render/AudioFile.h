#pragma once

#include <string>
#include <vector>

namespace TarnTest {

// Audio as the render tool moves it: a sample rate and one vector of samples per channel, all
// channels of the same length. Reads and writes WAV files (through libsndfile on Linux).
class AudioFile
{
public:
    AudioFile() = default;
    AudioFile(double sampleRate, int channels, size_t frames)
    : sampleRate(sampleRate), samples(size_t(channels), std::vector<double>(frames, 0.0))
    {}

    double getSampleRate() const { return sampleRate; }
    int countChannels() const { return static_cast<int>(samples.size()); }
    size_t countFrames() const { return samples.empty() ? 0 : samples.front().size(); }
    std::vector<double>& channel(int index) { return samples[size_t(index)]; }
    const std::vector<double>& channel(int index) const { return samples[size_t(index)]; }

    // Reads any file libsndfile reads (on Windows WAV files); false with a message when it cannot.
    bool read(const std::string& path, std::string& error);
    // Writes a WAV file of 32-bit or 64-bit floating-point samples; false with a message.
    bool write(const std::string& path, bool doubleSamples, std::string& error) const;

private:
    double sampleRate {0.0};
    std::vector<std::vector<double>> samples;
};

} // namespace TarnTest
