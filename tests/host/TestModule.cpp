/*
 * Loads a plug-in binary and takes it through its life cycle: open the library, run its entry
 * function, fetch the factory, and undo these steps in reverse. The platform branches supply
 * opening, symbol lookup, entry and closing, while load, unload and exitModule are shared. The
 * members handle, entered and factory record how far loading got, so unload can clean up from any
 * stage.
 */
#include "tests/host/TestModule.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

using namespace Steinberg;

namespace TarnTest {

namespace {
using GetFactoryProc = IPluginFactory*(PLUGIN_API*)();
using ExitProc = bool (*)();
#ifdef _WIN32
using InitDllProc = bool (*)();
constexpr const char* kEntryName = "InitDll";
constexpr const char* kExitName = "ExitDll";

std::wstring toWide(const std::string& text)
{
    if (text.empty())
        return {};
    // The first call only measures and the second converts. As the source length is passed
    // explicitly, the count includes no terminator; the wstring supplies its own.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}
#else
using ModuleEntryProc = bool (*)(void*);
constexpr const char* kEntryName = "ModuleEntry";
constexpr const char* kExitName = "ModuleExit";
#endif
} // namespace

std::string TestModule::nativePath(const std::string& path)
{
#ifdef _WIN32
    if (path.empty() || path.front() != '/')
        return path;
    // For example, /tmp/a.vst3 becomes Z:\tmp\a.vst3. Paths that do not start with a slash were
    // returned unchanged above.
    std::string converted = "Z:" + path;
    for (char& c : converted) {
        if (c == '/')
            c = '\\';
    }
    return converted;
#else
    return path;
#endif
}

bool TestModule::load(const std::string& path)
{
    // A module loaded earlier is let go first, so one object holds one module at a time.
    unload();
    error.clear();
    if (!openLibrary(path))
        return false;
    // All three exports are checked before any is called, so a module lacking its exit function is
    // never entered.
    if (!findSymbol(kEntryName) || !findSymbol(kExitName) || !findSymbol("GetPluginFactory"))
        return fail("The module " + path + " lacks one of " + kEntryName + ", " + kExitName + " and GetPluginFactory");
    if (!enterModule())
        return fail(std::string(kEntryName) + " of " + path + " reported failure");
    factory = reinterpret_cast<GetFactoryProc>(findSymbol("GetPluginFactory"))();
    if (!factory)
        return fail("GetPluginFactory of " + path + " returned no factory");
    return true;
}

void TestModule::unload()
{
    // The order matters: the factory's code and the exit function live in the library, so the
    // factory goes first, then the exit function runs, and the library closes last.
    if (factory) {
        factory->release();
        factory = nullptr;
    }
    exitModule();
    closeLibrary();
}

bool TestModule::fail(const std::string& message)
{
    // The message outlives the clean-up, since unload does not touch error; the next load clears
    // it. Returning false lets callers write return fail(...).
    error = message;
    unload();
    return false;
}

#ifdef _WIN32
bool TestModule::openLibrary(const std::string& path)
{
    handle = reinterpret_cast<void*>(LoadLibraryW(toWide(nativePath(path)).c_str()));
    if (!handle)
        return fail("Cannot load " + path + " (error " + std::to_string(GetLastError()) + ")");
    return true;
}

void* TestModule::findSymbol(const char* name) const
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

bool TestModule::enterModule()
{
    // The result is kept in entered, so a module whose entry function reports failure is closed
    // without its exit function being called.
    entered = reinterpret_cast<InitDllProc>(findSymbol(kEntryName))();
    return entered;
}

void TestModule::closeLibrary()
{
    if (handle)
        FreeLibrary(static_cast<HMODULE>(handle));
    handle = nullptr;
}
#else
bool TestModule::openLibrary(const std::string& path)
{
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call, and RTLD_LOCAL keeps
    // the module's symbols from resolving references in libraries loaded afterwards.
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror may return null, which must not be appended to a string.
        const char* reason = dlerror();
        return fail("Cannot load " + path + ": " + (reason ? reason : "unknown error"));
    }
    return true;
}

void* TestModule::findSymbol(const char* name) const
{
    return dlsym(handle, name);
}

bool TestModule::enterModule()
{
    // On this platform the entry function receives the library handle.
    entered = reinterpret_cast<ModuleEntryProc>(findSymbol(kEntryName))(handle);
    return entered;
}

void TestModule::closeLibrary()
{
    if (handle)
        dlclose(handle);
    handle = nullptr;
}
#endif

bool TestModule::exitModule()
{
    if (!entered)
        return true;
    // The flag is cleared before the call, so each successful entry is matched by at most one
    // exit, even if unload runs again.
    entered = false;
    return reinterpret_cast<ExitProc>(findSymbol(kExitName))();
}

} // namespace TarnTest
