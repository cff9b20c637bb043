#pragma once

#include "core/platform/IModuleSystem.h"

namespace TarnLib {

// IModuleSystem on Win32: COM, the module handle for the module's file, the C runtime for folders.
class Win32ModuleSystem : public IModuleSystem
{
public:
    //---IModuleSystem
    bool initializeCom() override;
    void uninitializeCom() override;
    std::string getModuleLoadName() override;
    bool makeDirectory(const std::string& path) override;
    void makePresetsFolder(const std::string& path) override { makeDirectory(path); }
};

} // namespace TarnLib
