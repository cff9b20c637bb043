/*
 * Keeps named strings in a text file, one encoded entry per line. The constructor settles the
 * folder, and while that is empty both reading and writing stop early. A write loads the current
 * entries, changes or adds one, and renames a complete new file over the old, so a reader meets
 * either the old content or the new, not a mixture.
 */
#include "core/platform/LinuxPreference.h"

#include "core/platform/PreferenceFileFormat.h"
#include "core/platform/VendorName.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace TarnLib {

namespace {

// The user's configuration folder, or an empty string when neither variable names one.
std::string configurationHome()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // A variable set to empty text counts as unset.
    if (configHome && *configHome)
        return configHome;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.config";
    return {};
}

bool writeAll(int descriptor, const std::string& content)
{
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t count = ::write(descriptor, content.data() + written, content.size() - written);
        // A signal may interrupt the write before it takes a byte; the same part is then tried
        // again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        // write may accept only part of the data, so the next round continues behind it.
        written += static_cast<size_t>(count);
    }
    return true;
}

} // namespace

IPreference* getDefaultPreference()
{
    static LinuxPreference preference(kVendorName);
    return &preference;
}

IPreference* createPreference(const std::string& storeName)
{
    return new LinuxPreference(storeName);
}

LinuxPreference::LinuxPreference(const std::string& storeName)
{
    const std::string home = configurationHome();
    if (home.empty())
        return;
    const std::string storeFolder = home + "/" + storeName;
    std::error_code error;
    std::filesystem::create_directories(storeFolder, error);
    // create_directories also returns false when the folder already exists, so its presence is
    // asked for directly.
    if (!std::filesystem::is_directory(storeFolder, error))
        return;
    folder = storeFolder;
    file = storeFolder + "/preferences";
}

bool LinuxPreference::setValue(const std::string& name, const std::string& value)
{
    if (folder.empty())
        return false;
    Entries entries = readEntries();
    bool replaced = false;
    // Every entry with this name is changed, so duplicates in the file cannot keep an older value.
    for (auto& entry : entries) {
        if (entry.first == name) {
            entry.second = value;
            replaced = true;
        }
    }
    if (!replaced)
        entries.emplace_back(name, value);
    return writeEntries(entries);
}

std::string LinuxPreference::getValue(const std::string& name, const std::string& defaultValue)
{
    for (const auto& entry : readEntries()) {
        // An empty entry is passed over and counts as missing, so the default can take its place.
        if (entry.first == name && !entry.second.empty())
            return entry.second;
    }
    if (!defaultValue.empty() && setValue(name, defaultValue))
        return defaultValue;
    return {};
}

LinuxPreference::Entries LinuxPreference::readEntries() const
{
    Entries entries;
    if (folder.empty())
        return entries;
    // A file that does not exist yet fails to open, the first getline fails too, and the list
    // stays empty.
    std::ifstream input(file, std::ios::binary);
    std::string line;
    std::string name;
    std::string value;
    while (std::getline(input, line)) {
        // A line the decoder refuses is left out here, and therefore also from the file at the
        // next setValue.
        if (decodePreferenceLine(line, name, value))
            entries.emplace_back(name, value);
    }
    return entries;
}

bool LinuxPreference::writeEntries(const Entries& entries) const
{
    std::string content;
    for (const auto& entry : entries)
        content += encodePreferenceLine(entry.first, entry.second) + "\n";
    // The temporary file lies beside the target because a rename works only within one file
    // system. mkstemp replaces the X characters in place with a unique ending, so the string then
    // holds the real name.
    std::string temporary = file + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    // The data is forced to disk before the rename, so that the final name does not come to stand
    // for content still in memory.
    const bool written = writeAll(descriptor, content) && fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(temporary.c_str(), file.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace TarnLib
