#pragma once

#include "core/platform/IModuleSystem.h"

namespace TarnLib {

// IModuleSystem on Linux: no COM, the dynamic loader for the module's file, POSIX for folders.
class LinuxModuleSystem : public IModuleSystem
{
public:
    //---IModuleSystem
    bool initializeCom() override { return true; }
    void uninitializeCom() override {}
    std::string getModuleLoadName() override;
    bool makeDirectory(const std::string& path) override;
    void makePresetsFolder(const std::string& path) override;
};

} // namespace TarnLib
