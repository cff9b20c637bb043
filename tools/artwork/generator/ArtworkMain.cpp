// Draws every PNG image of one product editor into a folder.
// Usage: oskel-artwork <product> <output folder>, the product by its folder's name under products/
// Images older than this run are removed first, so that the folder holds exactly the product's
// images. The images are drawn on a few threads, each image on one.
#include "ProductArtwork.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Artwork {
// The drawings of the products the build names (written by the generator's build).
#include "ProductDeclarations.inc"
} // namespace Artwork

namespace {

struct Product
{
    const char* name;
    std::vector<Artwork::Image> (*images)();
};

// One row per product the build names: its key and its images.
const Product kProducts[] = {
#include "ProductRows.inc"
};

constexpr unsigned kThreads = 3;

bool clearFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".png")
            std::filesystem::remove(entry.path(), error);
    }
    return !error;
}

bool writeAll(const std::vector<Artwork::Image>& images, const std::string& folder)
{
    std::atomic<size_t> next {0};
    std::atomic<bool> failed {false};
    auto work = [&] {
        for (size_t i = next++; i < images.size(); i = next++) {
            if (!Artwork::writeImage(images[i], folder)) {
                std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), images[i].name.c_str());
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < std::min<size_t>(kThreads, images.size()); ++i)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();
    return !failed;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <product> <output folder>; products:", argv[0]);
        for (const Product& product : kProducts)
            std::fprintf(stderr, " %s", product.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::string name = argv[1];
    const std::string folder = argv[2];
    for (const Product& product : kProducts) {
        if (name != product.name)
            continue;
        if (!clearFolder(folder)) {
            std::fprintf(stderr, "cannot prepare %s\n", folder.c_str());
            return 1;
        }
        return writeAll(product.images(), folder) ? 0 : 1;
    }
    std::fprintf(stderr, "unknown product %s\n", name.c_str());
    return 2;
}
