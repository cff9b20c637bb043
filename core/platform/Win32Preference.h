#pragma once

#include "core/platform/IPreference.h"

#include <windows.h>

namespace TarnLib {

// IPreference on one registry key, HKEY_CURRENT_USER\SOFTWARE\<store name>, holding REG_SZ values.
// When the key cannot be opened, writes fail and reads give an empty string.
class Win32Preference : public IPreference
{
public:
    // Opens the key, creating it when missing.
    explicit Win32Preference(const std::string& storeName);
    ~Win32Preference() override;

    //---IPreference---
    bool setValue(const std::string& name, const std::string& value) override;
    std::string getValue(const std::string& name, const std::string& defaultValue) override;

private:
    // The stored REG_SZ text up to its first NUL; false when missing, of another type, or empty.
    bool readString(const std::string& name, std::string& text) const;

    HKEY key = nullptr;
};

} // namespace TarnLib
