/*
 * Writes the factory programs to disk as VST3 preset files, once per loaded module and only when
 * the module's extension is vst3. extractFactoryPresets prepares the folders and creates a VST2
 * instance with its own small host callback. exportPrograms then steps through the programs,
 * splits each state chunk into component and controller parts, and passes them to writePreset.
 */
#include "core/entry/PresetExport.h"

#include "core/entry/PluginClassId.h"
#include "core/entry/ProductContract.h"
#include "core/platform/IModuleSystem.h"
#include "core/platform/IUtils.h"

#include "sdk/vst2/Vst2Wrapper.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/vstpresetfile.h"

#include <cstring>

namespace TarnLib {

namespace {
// Calls of extractFactoryPresets in this loaded module; only the first one acts.
Steinberg::uint32 exportCounter = 0;

void writePreset(const std::string& file, Steinberg::MemoryStream& componentState,
                 Steinberg::MemoryStream& controllerState)
{
    // Opening with wb replaces an existing file, so of two programs whose names map to the same
    // file name the later one remains.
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
        // Program change and chunk reading follow each other directly in this loop, so the
        // wrapper's timer step is run by hand in between.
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
        // The chunk starts with two 64-bit sizes, lowest byte first, so reading runs from byte 7
        // down: bytes 10 01 in hexadecimal followed by zeros give 272.
        for (int b = 7; b >= 0; --b) {
            componentSize = componentSize << 8 | bytes[b];
            controllerSize = controllerSize << 8 | bytes[8 + b];
        }
        // For a chunk of 100 bytes, sizes 60 and 20 pass because they need 96 with the header; 60
        // and 30 need 106 and skip the program.
        if (componentSize < 0 || controllerSize < 0 || 16 + componentSize + controllerSize > size)
            continue;
        // The streams work on the chunk's own memory, so they must be used up before the instance
        // produces its next chunk.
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
    const std::string name = getModuleSystem()->getModuleLoadName();
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot + 1 == name.size())
        return {};
    return name.substr(dot + 1);
}

std::string presetFileName(const std::string& programName)
{
    static const char kReserved[] = "/\\:*?\"<>|";
    std::string name = programName;
    for (char& c : name) {
        if (std::strchr(kReserved, c) || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    }
    // A name made only of dots could mean a folder, so two dots become two underscores; an empty
    // name stays empty.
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
    // Counted before any work, because VSTPluginMain below goes through InitModule and comes back
    // here; the nested call then returns at once.
    if (exportCounter++ != 0)
        return;
    if (getModuleExtension() != "vst3")
        return;
    IUtils* utils = getUtils();
    const std::string separator = utils->getPathSeparator();
    std::string path = utils->getPath(kVst3PresetsFolder);
    if (path.empty())
        return;
    IModuleSystem* system = getModuleSystem();
    system->makePresetsFolder(path);
    // Appended without a separator, so the presets path is expected to end with one.
    path += kVendorName;
    system->makeDirectory(path);
    path += separator + kProductName;
    if (!system->makeDirectory(path))
        return;
    AEffect* effect = VSTPluginMain(&presetExtractorHostCallback);
    if (!effect || !effect->object)
        return;
    auto* instance = static_cast<AudioEffect*>(effect->object);
    exportPrograms(*instance, path, separator);
    // Also undoes the module start-up made by VSTPluginMain; the effect pointer must not be used
    // afterwards.
    delete instance;
}

} // namespace TarnLib
