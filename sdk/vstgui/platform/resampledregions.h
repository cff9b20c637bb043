#pragma once

#include <map>
#include <tuple>

namespace VSTGUI {

// The resampled parts of one bitmap, in a backend's own image type. Resampling is costly, and a
// frame is drawn again and again at the same zoom: the parts are kept until one is asked for at
// another size ratio, when the zoom has changed and the others are of no more use.
template <typename Image>
class ResampledRegions
{
public:
    // The image's pixels x0..x1, y0..y1 at (width, height) pixels; make(x0, y0, x1, y1, width,
    // height) makes it the first time.
    template <typename Make>
    const Image& get(int x0, int y0, int x1, int y1, int width, int height, Make make)
    {
        const double ratioX = double(width) / (x1 - x0);
        const double ratioY = double(height) / (y1 - y0);
        if (ratioX != keptRatioX || ratioY != keptRatioY) {
            regions.clear();
            keptRatioX = ratioX;
            keptRatioY = ratioY;
        }
        const Key key {x0, y0, x1, y1, width, height};
        auto found = regions.find(key);
        if (found == regions.end())
            found = regions.emplace(key, make(x0, y0, x1, y1, width, height)).first;
        return found->second;
    }

private:
    // Source part and target size.
    using Key = std::tuple<int, int, int, int, int, int>;

    std::map<Key, Image> regions;
    double keptRatioX {0.};
    double keptRatioY {0.};
};

} // namespace VSTGUI
