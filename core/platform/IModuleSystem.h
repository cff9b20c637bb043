#pragma once

#include <string>

namespace TarnLib {

// What the module's start-up and its factory-preset export need of the system: COM on the
// calling thread, how the module was loaded, and folders.
class IModuleSystem
{
public:
    virtual ~IModuleSystem() = default;

    // Initialises COM for the calling thread where the system has it; false when that failed.
    virtual bool initializeCom() = 0;
    // Undoes one successful initializeCom.
    virtual void uninitializeCom() = 0;

    // The name whose extension tells how the module was loaded: the module file's own name, or on
    // Linux the bundle folder's when the file lies at <bundle>/Contents/<arch>/<file>; empty when
    // the module's file cannot be found.
    virtual std::string getModuleLoadName() = 0;
    // Creates one folder (UTF-8 path) with the usual mode less the umask where modes exist; true
    // only when it was created.
    virtual bool makeDirectory(const std::string& path) = 0;
    // Creates the VST3 presets folder `path` (ending with the separator); results are ignored. On
    // Linux it lies two levels below the home folder, so the level between is made too; the
    // user's own folder above is never created.
    virtual void makePresetsFolder(const std::string& path) = 0;
};

// The process-wide instance of the target system; never freed by callers.
IModuleSystem* getModuleSystem();

} // namespace TarnLib
