#pragma once

#include <cstdint>

namespace VSTGUI {

// Resamples premultiplied 32-bit pixels (four 8-bit channels, treated alike) to another size.
// Every target pixel averages the source pixels under its footprint, weighted by how much of
// each they cover, so that a bitmap made at twice the density keeps its fine detail when drawn
// smaller instead of aliasing. Footprints narrower than 1 / 0.75 source pixels are widened to
// one pixel, which makes slight scalings and enlargements bilinear. Both drawing backends
// resample through here, so that their pictures agree.
class AreaResampler
{
public:
    struct Pixels
    {
        uint8_t* data;
        int stride; // bytes per row
        int width;
        int height;
    };

    // Writes source, resampled to target's size, into target. Edge pixels extend outwards.
    static void resample(const Pixels& source, const Pixels& target);
};

} // namespace VSTGUI
