/*
 * Scales pixels in two separable passes. For each axis a table lists which source pixels make up
 * each target pixel, and with what integer weights. The first pass shrinks or stretches each
 * source row to the target width in a 16-bit buffer, and the second combines those rows into
 * target rows. Everything after the tables is integer arithmetic, rounded to nearest at the end of
 * each pass.
 */
#include "sdk/vstgui/platform/arearesampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace VSTGUI {
namespace {

constexpr int kWeightBits = 12;
constexpr int kWeightOne = 1 << kWeightBits;
// The first pass keeps eight fractional bits per channel for the second.
constexpr int kIntermediateBits = 8;
constexpr int kChannels = 4;

// The source pixels one target pixel averages along one axis: weights of sources first, first + 1, ...
struct Tap
{
    // May be negative, and the last source may lie past the end, as taps ignore the image's
    // borders; clampedIndex settles that on reading.
    int first;
    std::vector<int> weights;
};

// Weights in kWeightOne units that sum to exactly kWeightOne, so that a flat area stays flat.
std::vector<Tap> tapsOf(int sourceSize, int targetSize)
{
    // Source pixels per target pixel: 4 to 2 gives 2, so target 0 covers 0 to 2 and takes two
    // weights of 2048.
    const double step = double(sourceSize) / targetSize;
    const double footprint = step < 1. / 0.75 ? 1. : step;
    std::vector<Tap> taps(static_cast<size_t>(targetSize));
    for (int i = 0; i < targetSize; ++i) {
        const double centre = (i + 0.5) * step;
        const double from = centre - footprint / 2;
        const double to = centre + footprint / 2;
        Tap& tap = taps[static_cast<size_t>(i)];
        // Enlarging 2 to 4 gives step 0.5 and footprint 1, so target 0 covers -0.25 to 0.75: first
        // is -1, with weights 1024 and 3072.
        tap.first = static_cast<int>(std::floor(from));
        const int last = static_cast<int>(std::ceil(to)) - 1;
        // Rounded weights can miss the total, so the largest takes the difference: three equal
        // shares round to 1365 each, sum to 4095, and one becomes 1366.
        int sum = 0;
        for (int j = tap.first; j <= last; ++j) {
            const double covered = std::min<double>(to, j + 1) - std::max<double>(from, j);
            const int weight = static_cast<int>(std::lround(covered / footprint * kWeightOne));
            tap.weights.push_back(weight);
            sum += weight;
        }
        *std::max_element(tap.weights.begin(), tap.weights.end()) += kWeightOne - sum;
    }
    return taps;
}

// Repeats the edge pixel for indices outside the image; size must be at least 1.
int clampedIndex(int index, int size)
{
    return std::clamp(index, 0, size - 1);
}

} // namespace

void AreaResampler::resample(const Pixels& source, const Pixels& target)
{
    if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0)
        return;
    const std::vector<Tap> columns = tapsOf(source.width, target.width);
    const std::vector<Tap> rows = tapsOf(source.height, target.height);
    // Rows of the source, resampled across, in 8.8 fixed point.
    const size_t rowLength = static_cast<size_t>(target.width) * kChannels;
    std::vector<uint16_t> across(rowLength * static_cast<size_t>(source.height));
    for (int y = 0; y < source.height; ++y) {
        const uint8_t* in = source.data + static_cast<std::ptrdiff_t>(y) * source.stride;
        uint16_t* out = across.data() + rowLength * static_cast<size_t>(y);
        for (const Tap& tap : columns) {
            uint32_t sums[kChannels] {};
            for (size_t k = 0; k < tap.weights.size(); ++k) {
                const uint8_t* pixel = in + clampedIndex(tap.first + int(k), source.width) * kChannels;
                for (int c = 0; c < kChannels; ++c)
                    sums[c] += uint32_t(pixel[c]) * uint32_t(tap.weights[k]);
            }
            // Adds half a unit before shifting by 4. A full channel gives 255 * 4096, which
            // becomes 65280 and still fits 16 bits.
            for (int c = 0; c < kChannels; ++c)
                *out++ = uint16_t((sums[c] + (1u << (kWeightBits - kIntermediateBits - 1))) >>
                                  (kWeightBits - kIntermediateBits));
        }
    }
    constexpr int kShift = kWeightBits + kIntermediateBits;
    std::vector<uint32_t> sums(rowLength);
    for (int y = 0; y < target.height; ++y) {
        const Tap& tap = rows[static_cast<size_t>(y)];
        // Starting from half a unit makes the final shift round; even 65280 * 4096 plus this half
        // fits 32 bits and shifts down to 255.
        std::fill(sums.begin(), sums.end(), 1u << (kShift - 1));
        for (size_t k = 0; k < tap.weights.size(); ++k) {
            const uint16_t* in = across.data() + rowLength * size_t(clampedIndex(tap.first + int(k), source.height));
            const uint32_t weight = uint32_t(tap.weights[k]);
            for (size_t i = 0; i < rowLength; ++i)
                sums[i] += in[i] * weight;
        }
        uint8_t* out = target.data + static_cast<std::ptrdiff_t>(y) * target.stride;
        for (size_t i = 0; i < rowLength; ++i)
            out[i] = uint8_t(sums[i] >> kShift);
    }
}

} // namespace VSTGUI
