#pragma once

#include <vector>

namespace TarnTest {

// The pixels of one of the module's PNG resources, found by name as the editors find them and
// decoded (straight, not premultiplied, colour components 0 to 1).
class ResourceImage
{
public:
    struct Pixel
    {
        double red, green, blue, alpha;

        double luminance() const { return 0.2126 * red + 0.7152 * green + 0.0722 * blue; }
    };

    explicit ResourceImage(const char* name);

    bool isLoaded() const { return width > 0; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    // The pixel at (x, y); a transparent pixel outside the image.
    Pixel at(int x, int y) const;

private:
    int width {0};
    int height {0};
    std::vector<Pixel> pixels;
};

} // namespace TarnTest
