#pragma once

#include <string>

namespace TarnLib {

// A store of named string values that outlive the process and are shared by every process of
// the user.
class IPreference
{
public:
    virtual ~IPreference() = default;

    // Stores the value under the name; true when the store accepted the write.
    virtual bool setValue(const std::string& name, const std::string& value) = 0;
    // The stored text; when nothing (or an empty text) is stored, a non-empty default is stored
    // and returned if that write succeeds; otherwise an empty string.
    virtual std::string getValue(const std::string& name, const std::string& defaultValue) = 0;
};

// The process-wide store named after the vendor, created on the first call; never freed by callers.
IPreference* getDefaultPreference();

// A new store with the given name, owned by the caller.
IPreference* createPreference(const std::string& storeName);

} // namespace TarnLib
