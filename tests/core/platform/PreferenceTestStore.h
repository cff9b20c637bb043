#pragma once

#include <string>
#include <vector>

namespace TarnTest {

// A preference store of the tests' own with a unique name, removed again at the end of its scope.
class PreferenceTestStore
{
public:
    PreferenceTestStore();
    ~PreferenceTestStore();
    PreferenceTestStore(const PreferenceTestStore&) = delete;
    PreferenceTestStore& operator=(const PreferenceTestStore&) = delete;

    const std::string& name() const { return storeName; }
    // The names of the values held by the store, in storage order.
    std::vector<std::string> storedNames() const;

private:
    std::string storeName;
};

// A fresh name "OskelTest-<random>".
std::string uniqueStoreName();

} // namespace TarnTest
