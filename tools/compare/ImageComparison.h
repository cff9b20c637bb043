#pragma once

#include <string>

namespace TarnTest {

// Compares two PNG pictures of one editor drawn by different drawing backends: the same pixel
// size, and the share of pixels whose every channel (red, green, blue, alpha, not
// premultiplied) lies within a tolerance.
class ImageComparison
{
public:
    // False with a message when either file is no readable PNG.
    bool compare(const std::string& pathA, const std::string& pathB, int tolerance, std::string& error);

    bool sameSize() const { return widthA == widthB && heightA == heightB; }
    // Percentage of the pixels within the tolerance; 0 when the sizes differ.
    double matchingPercent() const { return matchingPercentage; }
    std::string sizeText() const;

private:
    int widthA {0}, heightA {0}, widthB {0}, heightB {0};
    double matchingPercentage {0.};
};

} // namespace TarnTest
