#pragma once

#include "core/platform/IPreference.h"

#include <string>
#include <utility>
#include <vector>

namespace TarnLib {

// IPreference on one file, $XDG_CONFIG_HOME/<store name>/preferences (else
// $HOME/.config/<store name>/preferences). Every read reads the file again, since other processes
// may have changed it; every write replaces it atomically through a temporary file and a rename.
// When the folder cannot be created, writes fail and reads give an empty string.
class LinuxPreference : public IPreference
{
public:
    // Creates the store's folder when missing.
    explicit LinuxPreference(const std::string& storeName);

    //---IPreference---
    bool setValue(const std::string& name, const std::string& value) override;
    std::string getValue(const std::string& name, const std::string& defaultValue) override;

private:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    Entries readEntries() const;
    bool writeEntries(const Entries& entries) const;

    std::string folder; // empty when the store cannot be used
    std::string file;
};

} // namespace TarnLib
