#include "core/entry/PresetExport.h"

#include "core/entry/PluginClassId.h"
#include "core/entry/ProductContract.h"
#include "core/platform/IUtils.h"

#include "sdk/vst2/Vst2Wrapper.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/vstpresetfile.h"

#include <cstring>

#ifdef _WIN32
#include <direct.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <sys/stat.h>
#endif

namespace TarnLib {

namespace {
// Calls of extractFactoryPresets in this loaded module; only the first one acts.
Steinberg::uint32 exportCounter = 0;

constexpr size_t kMaxPath = 260;

// The module's own file path, empty when it cannot be found.
std::string moduleFilePath()
{
#ifdef _WIN32
    HMODULE module = nullptr;
    char path[kMaxPath] = {};
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&moduleFilePath), &module) ||
        GetModuleFileNameA(module, path, static_cast<DWORD>(kMaxPath)) == 0)
        return {};
    path[kMaxPath - 1] = 0;
    return path;
#else
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void*>(&moduleFilePath), &info) || !info.dli_fname)
        return {};
    return info.dli_fname;
#endif
}

// The name whose extension decides how the module was loaded: its own file name, or on Linux the
// bundle folder when the file lies at <bundle>/Contents/<arch>/<file>.
std::string loadedName(const std::string& path)
{
    const size_t file = path.find_last_of("/\\");
    std::string name = file == std::string::npos ? path : path.substr(file + 1);
#ifndef _WIN32
    const size_t arch = file == std::string::npos ? std::string::npos : path.find_last_of('/', file - 1);
    const size_t contents = arch == std::string::npos || arch == 0 ? std::string::npos : path.find_last_of('/', arch - 1);
    if (contents != std::string::npos && path.compare(contents + 1, arch - contents - 1, "Contents") == 0) {
        const size_t bundle = contents == 0 ? std::string::npos : path.find_last_of('/', contents - 1);
        const size_t start = bundle == std::string::npos ? 0 : bundle + 1;
        name = path.substr(start, contents - start);
    }
#endif
    return name;
}

// Creates the presets folder `path` (ending with the separator); results are ignored, the product
// folder's creation decides. On Linux it lies two levels below the home folder, so the level
// between is made too; the user's own folder above is never created.
void makePresetsFolder(const std::string& path, [[maybe_unused]] const std::string& separator)
{
#ifndef _WIN32
    const size_t parentEnd = path.size() > separator.size()
                                 ? path.rfind(separator, path.size() - separator.size() - 1)
                                 : std::string::npos;
    if (parentEnd != std::string::npos && parentEnd > 0)
        makeDirectory(path.substr(0, parentEnd));
#endif
    makeDirectory(path);
}

void writePreset(const std::string& file, Steinberg::MemoryStream& componentState,
                 Steinberg::MemoryStream& controllerState)
{
    Steinberg::IBStream* stream = Steinberg::Vst::FileStream::open(file.c_str(), "wb");
    if (!stream)
        return;
    Steinberg::Vst::PresetFile::savePreset(stream, kPluginClassId, &componentState, &controllerState, nullptr, -1);
    stream->release();
}

// Selects every program of the instance in turn and writes its state into `folder`.
void exportPrograms(AudioEffect& instance, const std::string& folder, const std::string& separator)
{
    auto* wrapper = dynamic_cast<Steinberg::Vst::Vst2Wrapper*>(&instance);
    instance.open();
    instance.resume();
    const VstInt32 programs = instance.getAeffect()->numPrograms;
    for (VstInt32 i = 0; i < programs; ++i) {
        instance.setProgram(i);
        if (wrapper)
            wrapper->onTimer(nullptr);
        char name[kVstMaxProgNameLen + 1] = {};
        instance.getProgramName(name);
        void* data = nullptr;
        const VstInt32 size = instance.getChunk(&data, false);
        if (size <= 16 || !data)
            continue;
        auto* bytes = static_cast<Steinberg::uint8*>(data);
        Steinberg::int64 componentSize = 0;
        Steinberg::int64 controllerSize = 0;
        for (int b = 7; b >= 0; --b) {
            componentSize = componentSize << 8 | bytes[b];
            controllerSize = controllerSize << 8 | bytes[8 + b];
        }
        if (componentSize < 0 || controllerSize < 0 || 16 + componentSize + controllerSize > size)
            continue;
        Steinberg::MemoryStream componentState(bytes + 16, componentSize);
        Steinberg::MemoryStream controllerState(bytes + 16 + componentSize, controllerSize);
        writePreset(folder + separator + presetFileName(name) + ".vstpreset", componentState, controllerState);
    }
    instance.suspend();
    instance.close();
}
} // namespace

std::string getModuleExtension()
{
    const std::string name = loadedName(moduleFilePath());
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot + 1 == name.size())
        return {};
    return name.substr(dot + 1);
}

bool makeDirectory(const std::string& path, int mode)
{
#ifdef _WIN32
    (void)mode;
    wchar_t wide[kMaxPath] = {};
    if (MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide, static_cast<int>(kMaxPath)) <= 0)
        return false;
    return _wmkdir(wide) == 0;
#else
    return !path.empty() && mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0;
#endif
}

std::string presetFileName(const std::string& programName)
{
    static const char kReserved[] = "/\\:*?\"<>|";
    std::string name = programName;
    for (char& c : name) {
        if (std::strchr(kReserved, c) || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    }
    if (name.find_first_not_of('.') == std::string::npos)
        name.assign(name.size(), '_');
    return name;
}

VstIntPtr presetExtractorHostCallback(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void* ptr, float)
{
    if (opcode == audioMasterVersion)
        return 2400;
    if (opcode == audioMasterGetProductString && ptr) {
        char* text = static_cast<char*>(ptr);
        std::memset(text, 0, kVstMaxProductStrLen);
        std::strcpy(text, "TarnPresetExtractor");
        return 1;
    }
    return 0;
}

void extractFactoryPresets()
{
    if (exportCounter++ != 0)
        return;
    if (getModuleExtension() != "vst3")
        return;
    IUtils* utils = getUtils();
    const std::string separator = utils->getPathSeparator();
    std::string path = utils->getPath(kVst3PresetsFolder);
    if (path.empty())
        return;
    makePresetsFolder(path, separator);
    path += kVendorName;
    makeDirectory(path);
    path += separator + kProductName;
    if (!makeDirectory(path))
        return;
    AEffect* effect = VSTPluginMain(&presetExtractorHostCallback);
    if (!effect || !effect->object)
        return;
    auto* instance = static_cast<AudioEffect*>(effect->object);
    exportPrograms(*instance, path, separator);
    delete instance;
}

} // namespace TarnLib
