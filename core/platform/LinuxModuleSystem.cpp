/*
 * Finds the module's own file through the dynamic loader and makes folders with mkdir. The load
 * name is cut from the path by searching backwards for one separator after another.
 */
#include "core/platform/LinuxModuleSystem.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace TarnLib {

namespace {

// The file of the module that holds this function, empty when it cannot be found.
std::string moduleFilePath()
{
    // The address lies inside this module, so dladdr names the module's file and not the host's
    // program.
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void*>(&moduleFilePath), &info) || !info.dli_fname)
        return {};
    return info.dli_fname;
}

} // namespace

IModuleSystem* getModuleSystem()
{
    static LinuxModuleSystem files;
    return &files;
}

std::string LinuxModuleSystem::getModuleLoadName()
{
    const std::string path = moduleFilePath();
    const size_t file = path.find_last_of("/\\");
    if (file == std::string::npos)
        return path;
    const size_t arch = path.find_last_of('/', file - 1);
    // At arch 0 the end position arch - 1 would wrap around and search the whole path again.
    const size_t contents =
        arch == std::string::npos || arch == 0 ? std::string::npos : path.find_last_of('/', arch - 1);
    if (contents == std::string::npos || path.compare(contents + 1, arch - contents - 1, "Contents") != 0)
        return path.substr(file + 1);
    const size_t bundle = contents == 0 ? std::string::npos : path.find_last_of('/', contents - 1);
    const size_t start = bundle == std::string::npos ? 0 : bundle + 1;
    // For /a/Foo.vst3/Contents/x86_64-linux/Foo.so, start is 3 and contents is 11, which leaves
    // the 8 characters Foo.vst3.
    return path.substr(start, contents - start);
}

bool LinuxModuleSystem::makeDirectory(const std::string& path)
{
    return !path.empty() && mkdir(path.c_str(), 0777) == 0;
}

void LinuxModuleSystem::makePresetsFolder(const std::string& path)
{
    // The search begins before the trailing separator, so /home/u/.vst3/presets/ has its parent
    // end after .vst3.
    const size_t parentEnd = path.size() > 1 ? path.rfind('/', path.size() - 2) : std::string::npos;
    if (parentEnd != std::string::npos && parentEnd > 0)
        makeDirectory(path.substr(0, parentEnd));
    makeDirectory(path);
}

} // namespace TarnLib
