// AudioFile for the Windows build, which has no libsndfile: RIFF WAV files of 16-, 24- or 32-bit
// integer or 32- or 64-bit floating-point samples, little endian as WAV stores them.
#include "tools/render/AudioFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace TarnTest {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Starts at the highest byte and works down, so the bytes 34 12 give 0x1234. A count above 4 would
// push the upper bytes out of the 32-bit result, so 64-bit samples are read in two halves.
uint32_t readLittle(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// Emits the lowest byte first and drops everything above count bytes, so the value has to fit its
// field.
void appendLittle(std::string& out, uint64_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Relies on read() having checked format and width: a float that is not 32 bits wide is taken as
// 64, and anything not float is decoded as an integer.
double sampleAt(const unsigned char* bytes, uint16_t format, int bits)
{
    if (format == kFormatFloat && bits == 32) {
        const uint32_t raw = readLittle(bytes, 4);
        float value;
        // Copies the bit pattern; a cast would convert the integer's numeric value instead.
        std::memcpy(&value, &raw, sizeof(value));
        return value;
    }
    if (format == kFormatFloat) {
        const uint64_t raw = readLittle(bytes, 4) | (uint64_t(readLittle(bytes + 4, 4)) << 32);
        double value;
        std::memcpy(&value, &raw, sizeof(value));
        return value;
    }
    // Integer samples are signed; shifting them to the top of 32 bits gives the sign.
    const auto value = static_cast<int32_t>(readLittle(bytes, bits / 8) << (32 - bits));
    // Dividing by 2^31 maps every width to -1.0 up to just below 1.0: 16-bit 0x4000 is shifted to
    // 0x40000000 and gives 0.5, while 0x8000 gives -1.0.
    return value / 2147483648.0;
}

} // namespace

// Walks the chunks in file order and finishes at the first data chunk. The object is replaced only
// after the format is accepted, so a failed read leaves it unchanged.
bool AudioFile::read(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // Tested before the header so that a file that cannot be opened is not reported as "not a WAV
    // file".
    if (!file.good() && !file.eof()) {
        error = "cannot read " + path;
        return false;
    }
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) {
        error = "cannot read " + path + ": not a WAV file";
        return false;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
        const uint32_t size = readLittle(bytes + at + 4, 4);
        const size_t body = at + 8;
        // The loop condition keeps this subtraction from wrapping. A chunk claiming more bytes
        // than remain ends the scan, which keeps later reads inside the buffer.
        if (size > data.size() - body)
            break;
        if (data.compare(at, 4, "fmt ") == 0 && size >= 16) {
            format = static_cast<uint16_t>(readLittle(bytes + body, 2));
            channels = static_cast<uint16_t>(readLittle(bytes + body + 2, 2));
            rate = readLittle(bytes + body + 4, 4);
            bits = static_cast<uint16_t>(readLittle(bytes + body + 14, 2));
            // The extensible format keeps the real sample format in the first two bytes of its
            // subformat field, at offset 24, hence the minimum of 26 bytes.
            if (format == kFormatExtensible && size >= 26)
                format = static_cast<uint16_t>(readLittle(bytes + body + 24, 2));
        } else if (data.compare(at, 4, "data") == 0) {
            const bool integer = format == kFormatPcm && (bits == 16 || bits == 24 || bits == 32);
            const bool floating = format == kFormatFloat && (bits == 32 || bits == 64);
            // Also rejects a data chunk that precedes the format chunk, since all fields are still
            // zero, and keeps frameBytes below from being zero.
            if (channels < 1 || rate == 0 || !(integer || floating)) {
                error = "cannot read " + path + ": unsupported sample format";
                return false;
            }
            const size_t frameBytes = size_t(channels) * bits / 8;
            // Rounds down, dropping an incomplete last frame: 20 bytes of 24-bit stereo at 6 bytes
            // per frame give 3 frames.
            const size_t frames = size / frameBytes;
            *this = AudioFile(rate, channels, frames);
            for (size_t frame = 0; frame < frames; ++frame) {
                for (int c = 0; c < channels; ++c)
                    samples[size_t(c)][frame] =
                        sampleAt(bytes + body + frame * frameBytes + size_t(c) * bits / 8, format, bits);
            }
            return true;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a 5-byte body at
        // 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    error = "cannot read " + path + ": no audio data";
    return false;
}

bool AudioFile::write(const std::string& path, bool doubleSamples, std::string& error) const
{
    const int bytesPerSample = doubleSamples ? 8 : 4;
    const size_t frames = countFrames();
    const uint64_t dataSize = uint64_t(frames) * samples.size() * bytesPerSample;
    // The RIFF size field counts 36 header bytes plus the samples and must fit in 32 bits.
    if (samples.empty() || dataSize > 0xFFFFFFFFu - 36) {
        error = "cannot write " + path + ": no channels or too many samples for a WAV file";
        return false;
    }
    std::string out = "RIFF";
    appendLittle(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    appendLittle(out, 16, 4);
    appendLittle(out, kFormatFloat, 2);
    appendLittle(out, samples.size(), 2);
    appendLittle(out, static_cast<uint32_t>(sampleRate), 4);
    appendLittle(out, static_cast<uint32_t>(sampleRate) * samples.size() * bytesPerSample, 4);
    appendLittle(out, samples.size() * bytesPerSample, 2);
    appendLittle(out, bytesPerSample * 8, 2);
    out += "data";
    appendLittle(out, dataSize, 4);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (const std::vector<double>& channel : samples) {
            uint64_t raw = 0;
            if (doubleSamples) {
                std::memcpy(&raw, &channel[frame], sizeof(double));
            } else {
                // Nothing is clamped, so peaks beyond 1.0 survive in the float file.
                const auto single = static_cast<float>(channel[frame]);
                uint32_t bits32;
                std::memcpy(&bits32, &single, sizeof(float));
                raw = bits32;
            }
            appendLittle(out, raw, bytesPerSample);
        }
    }
    // Opened only once the whole file image is built, so a rejected size does not truncate an
    // existing file.
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file.good()) {
        error = "cannot write all samples to " + path;
        return false;
    }
    return true;
}

} // namespace TarnTest
