// oskel-compare-images <picture A> <picture B>: prints the pixel size and the share of pixels
// whose every channel lies within 16/255, and fails unless the sizes agree and that share is at
// least 98 %.
#include "tools/compare/ImageComparison.h"

#include <cstdio>
#include <string>

namespace {
constexpr int kTolerance = 16;
constexpr double kRequiredPercent = 98.;
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: oskel-compare-images <picture A> <picture B>\n");
        return 2;
    }
    TarnTest::ImageComparison comparison;
    std::string error;
    if (!comparison.compare(argv[1], argv[2], kTolerance, error)) {
        std::fprintf(stderr, "oskel-compare-images: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s, %.2f %% of the pixels within %d/255\n", comparison.sizeText().c_str(),
                comparison.matchingPercent(), kTolerance);
    return comparison.sameSize() && comparison.matchingPercent() >= kRequiredPercent ? 0 : 1;
}
