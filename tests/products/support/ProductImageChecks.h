#pragma once

#include <vector>

namespace TarnTest {

// An editor image of a product: its resource name and its size in pixels.
struct ExpectedImage
{
    const char* name;
    int pixelWidth;
    int pixelHeight;
};

// Expects every image once among the module's resource names, and loads it by its name as the
// product editors do (makeScaledBitmap at scale 2, in lower and in upper case): its pixel size
// and a logical size of half of it.
void expectProductImages(const std::vector<ExpectedImage>& images);

} // namespace TarnTest
