/*
 * Lists and removes a test store on Windows, where a store is a registry key of the current user.
 */
#include "tests/core/platform/PreferenceTestStore.h"

#include <windows.h>

namespace TarnTest {

namespace {
std::string keyPath(const std::string& name)
{
    return "SOFTWARE\\" + name;
}
} // namespace

PreferenceTestStore::~PreferenceTestStore()
{
    // Results are ignored, because a test may not have created the key at all.
    RegDeleteTreeA(HKEY_CURRENT_USER, keyPath(storeName).c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, keyPath(storeName).c_str());
}

std::vector<std::string> PreferenceTestStore::storedNames() const
{
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath(storeName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    char name[16384];
    for (DWORD index = 0;; ++index) {
        // Set again on each turn, because the call replaces it with the length of the name found.
        DWORD size = sizeof(name);
        // Running out of values also counts as failure here and ends the loop.
        if (RegEnumValueA(key, index, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, size);
    }
    RegCloseKey(key);
    return names;
}

} // namespace TarnTest
