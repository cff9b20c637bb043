#pragma once

#include "pluginterfaces/base/ipluginbase.h"

#include <string>

namespace TarnTest {

// A plug-in module loaded by path through its real entry points: dlopen, ModuleEntry and
// GetPluginFactory on Linux; LoadLibraryW, InitDll and GetPluginFactory on Windows. Unloading
// releases the factory, calls ModuleExit or ExitDll and closes the library. Every effect created
// from the factory must be released before the module is unloaded.
class TestModule
{
public:
    TestModule() = default;
    // Loads `path` at once; see isLoaded and errorMessage.
    explicit TestModule(const std::string& path) { load(path); }
    ~TestModule() { unload(); }
    TestModule(const TestModule&) = delete;
    TestModule& operator=(const TestModule&) = delete;

    // Loads the module (UTF-8 path; on Windows a path starting with '/' is taken below Z:).
    // Unloads a previously loaded module first. False with a message when any step fails.
    bool load(const std::string& path);
    // Releases the factory and runs the module's exit entry; nothing when nothing is loaded.
    void unload();

    bool isLoaded() const { return factory != nullptr; }
    // What failed in the last load; empty after a successful one.
    const std::string& errorMessage() const { return error; }
    // The module's factory, owned by this object; null when not loaded.
    Steinberg::IPluginFactory* getFactory() const { return factory; }
    // The native library handle; null when not loaded.
    void* getHandle() const { return handle; }

    // The path as the platform's loader takes it (Windows: '/x/y' becomes 'Z:\x\y').
    static std::string nativePath(const std::string& path);

private:
    bool fail(const std::string& message);
    bool openLibrary(const std::string& path);
    void* findSymbol(const char* name) const;
    bool enterModule();
    bool exitModule();
    void closeLibrary();

    void* handle {nullptr};
    Steinberg::IPluginFactory* factory {nullptr};
    bool entered {false};
    std::string error;
};

} // namespace TarnTest
