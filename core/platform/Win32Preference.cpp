/*
 * Keeps named strings in a registry key that the constructor opens and the destructor closes.
 * Reading goes from getValue to readString, and a missing value makes getValue store the default
 * through setValue, so a read can also write.
 */
#include "core/platform/Win32Preference.h"

#include "core/platform/VendorName.h"

#include <vector>

namespace TarnLib {

IPreference* getDefaultPreference()
{
    static Win32Preference preference(kVendorName);
    return &preference;
}

IPreference* createPreference(const std::string& storeName)
{
    return new Win32Preference(storeName);
}

Win32Preference::Win32Preference(const std::string& storeName)
{
    const std::string path = "SOFTWARE\\" + storeName;
    // Opens the key when it exists and creates it otherwise; a null key marks failure for the
    // other methods.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        key = nullptr;
}

Win32Preference::~Win32Preference()
{
    if (key)
        RegCloseKey(key);
}

bool Win32Preference::setValue(const std::string& name, const std::string& value)
{
    if (!key)
        return false;
    const auto* data = reinterpret_cast<const BYTE*>(value.c_str());
    // The size counts the terminating NUL, so "abc" is stored as 4 bytes.
    const auto size = static_cast<DWORD>(value.size() + 1);
    return RegSetValueExA(key, name.c_str(), 0, REG_SZ, data, size) == ERROR_SUCCESS;
}

std::string Win32Preference::getValue(const std::string& name, const std::string& defaultValue)
{
    std::string text;
    if (readString(name, text))
        return text;
    // The default is returned only once it has been stored. A stored empty string counts as
    // missing and is replaced by the default too.
    if (!defaultValue.empty() && setValue(name, defaultValue))
        return defaultValue;
    return {};
}

bool Win32Preference::readString(const std::string& name, std::string& text) const
{
    if (!key)
        return false;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ ||
        size == 0)
        return false;
    // One byte more than stored, zero-filled, so data without a terminating NUL still ends in one.
    std::vector<char> buffer(static_cast<size_t>(size) + 1, 0);
    // The size from the first query limits this one, so a value that has grown in between fails
    // here instead of overrunning the buffer.
    if (RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &size) !=
        ERROR_SUCCESS)
        return false;
    text = buffer.data();
    return !text.empty();
}

} // namespace TarnLib
