/*
 * Gives the module its COM setup, its own file name and folder creation on Win32, through one
 * shared object that lives until the module is unloaded.
 */
#include "core/platform/Win32ModuleSystem.h"

#include <direct.h>
#include <objbase.h>
#include <windows.h>

namespace TarnLib {

namespace {

constexpr size_t kMaxPath = 260;

// The file of the module that holds this function, empty when it cannot be found.
std::string moduleFilePath()
{
    HMODULE module = nullptr;
    char path[kMaxPath] = {};
    // An address inside this module finds the DLL itself rather than the host program; the
    // reference count stays unchanged, so nothing has to be released.
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&moduleFilePath), &module) ||
        GetModuleFileNameA(module, path, static_cast<DWORD>(kMaxPath)) == 0)
        return {};
    path[kMaxPath - 1] = 0;
    return path;
}

} // namespace

IModuleSystem* getModuleSystem()
{
    static Win32ModuleSystem files;
    return &files;
}

bool Win32ModuleSystem::initializeCom()
{
    // S_FALSE, meaning COM was already initialized on this thread, counts as success and also
    // needs its uninitializeCom.
    return SUCCEEDED(CoInitialize(nullptr));
}

void Win32ModuleSystem::uninitializeCom()
{
    CoUninitialize();
}

std::string Win32ModuleSystem::getModuleLoadName()
{
    const std::string path = moduleFilePath();
    const size_t file = path.find_last_of("/\\");
    return file == std::string::npos ? path : path.substr(file + 1);
}

bool Win32ModuleSystem::makeDirectory(const std::string& path)
{
    wchar_t wide[kMaxPath] = {};
    if (MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide, static_cast<int>(kMaxPath)) <= 0)
        return false;
    // False also when the folder already exists.
    return _wmkdir(wide) == 0;
}

} // namespace TarnLib
