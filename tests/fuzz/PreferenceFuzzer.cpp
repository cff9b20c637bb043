// libFuzzer target: the preference store reading a preferences file of any content (written by
// another version, by hand or half by a crash), then one write and a read back. The written value
// must read back, every value the file held under another name must read as before, and each line
// the store writes must read back as the name and value it was made from.
#include "tests/fuzz/FuzzChecks.h"

#include "core/platform/LinuxPreference.h"
#include "core/platform/PreferenceFileFormat.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using namespace TarnLib;

namespace {

const char* const kStoreName = "Fuzz Store";
constexpr size_t kMaxText = 64;
constexpr size_t kMaxCheckedNames = 32;

std::string storeFile()
{
    return std::string(std::getenv("XDG_CONFIG_HOME")) + "/" + kStoreName + "/preferences";
}

// The values the file holds under its first names, as the store reads them.
std::map<std::string, std::string> storedValues(const std::string& content, LinuxPreference& store)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(content);
    std::string line;
    std::string name;
    std::string value;
    while (values.size() < kMaxCheckedNames && std::getline(lines, line))
        if (decodePreferenceLine(line, name, value))
            values[name] = store.getValue(name, "");
    return values;
}

} // namespace

// The store lives in a folder of its own, never in the user's configuration.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string folder = TarnTest::makeTemporaryFolder("oskel-preference-fuzz");
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string name = input.ConsumeRandomLengthString(kMaxText);
    const std::string value = input.ConsumeRandomLengthString(kMaxText);
    const std::string content = input.ConsumeRemainingBytesAsString();

    std::string decodedName;
    std::string decodedValue;
    TarnTest::require(decodePreferenceLine(encodePreferenceLine(name, value), decodedName, decodedValue) &&
                          decodedName == name && decodedValue == value,
                      "a written line reads back as its name and value");

    LinuxPreference store(kStoreName);
    {
        std::ofstream(storeFile(), std::ios::binary | std::ios::trunc) << content;
    }
    std::map<std::string, std::string> before = storedValues(content, store);
    before.erase(name);

    TarnTest::require(store.setValue(name, value), "the store accepts a write");
    TarnTest::require(store.getValue(name, "") == value, "the written value reads back");
    for (const auto& [otherName, otherValue] : before)
        TarnTest::require(store.getValue(otherName, "") == otherValue, "the other values survive a write");
    return 0;
}
