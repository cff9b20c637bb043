/*
 * Lists and removes a test store on Linux, where a store is a folder below XDG_CONFIG_HOME holding
 * one encoded line per value.
 */
#include "tests/core/platform/PreferenceTestStore.h"

#include "core/platform/PreferenceFileFormat.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace TarnTest {

namespace {
std::filesystem::path storeFolder(const std::string& name)
{
    return std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / name;
}
} // namespace

PreferenceTestStore::~PreferenceTestStore()
{
    // With an error code a failed removal is not thrown out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(storeFolder(storeName), error);
}

std::vector<std::string> PreferenceTestStore::storedNames() const
{
    std::vector<std::string> names;
    std::ifstream input(storeFolder(storeName) / "preferences", std::ios::binary);
    std::string line;
    std::string name;
    std::string value;
    // A file that could not be opened ends the loop at once and gives an empty list.
    while (std::getline(input, line)) {
        if (TarnLib::decodePreferenceLine(line, name, value))
            names.push_back(name);
    }
    return names;
}

} // namespace TarnTest
