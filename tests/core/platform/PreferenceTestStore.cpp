/*
 * Gives each test store a random name, so that runs are unlikely to meet each other's values.
 */
#include "tests/core/platform/PreferenceTestStore.h"

#include <random>

namespace TarnTest {

std::string uniqueStoreName()
{
    std::random_device device;
    return "OskelTest-" + std::to_string(device()) + "-" + std::to_string(device());
}

PreferenceTestStore::PreferenceTestStore() : storeName(uniqueStoreName()) {}

} // namespace TarnTest
