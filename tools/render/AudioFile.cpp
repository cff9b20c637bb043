/*
 * Moves audio between files and memory through libsndfile, which holds samples interleaved by
 * frame while AudioFile keeps one vector per channel. read opens a file, takes all its frames in
 * one call and splits them up; write joins the channels again and stores them as a floating-point
 * WAV file. Both go through double samples, and libsndfile converts from or to the file's own
 * format.
 */
#include "tools/render/AudioFile.h"

#include <sndfile.h>

namespace TarnTest {

bool AudioFile::read(const std::string& path, std::string& error)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // With no handle to ask, sf_strerror(nullptr) gives the reason for the failed open.
        error = "cannot read " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    std::vector<double> interleaved(size_t(info.frames) * size_t(info.channels));
    const sf_count_t frames = sf_readf_double(file, interleaved.data(), info.frames);
    sf_close(file);
    if (frames != info.frames || info.channels < 1) {
        error = "cannot read all samples of " + path;
        return false;
    }
    *this = AudioFile(info.samplerate, info.channels, size_t(frames));
    // In a stereo file, channel 1 of frame 3 comes from index 3 * 2 + 1 = 7.
    for (size_t frame = 0; frame < size_t(frames); ++frame) {
        for (int c = 0; c < info.channels; ++c)
            samples[size_t(c)][frame] = interleaved[frame * size_t(info.channels) + size_t(c)];
    }
    return true;
}

bool AudioFile::write(const std::string& path, bool doubleSamples, std::string& error) const
{
    SF_INFO info {};
    info.samplerate = static_cast<int>(sampleRate);
    info.channels = countChannels();
    info.format = SF_FORMAT_WAV | (doubleSamples ? SF_FORMAT_DOUBLE : SF_FORMAT_FLOAT);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        error = "cannot write " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    const size_t frames = countFrames();
    std::vector<double> interleaved(frames * samples.size());
    for (size_t frame = 0; frame < frames; ++frame) {
        for (size_t c = 0; c < samples.size(); ++c)
            interleaved[frame * samples.size() + c] = samples[c][frame];
    }
    const sf_count_t written = sf_writef_double(file, interleaved.data(), sf_count_t(frames));
    // Closing can fail too, so its result counts towards success just as the number of frames
    // written does.
    const bool closed = sf_close(file) == 0;
    if (written != sf_count_t(frames) || !closed) {
        error = "cannot write all samples to " + path;
        return false;
    }
    return true;
}

} // namespace TarnTest
