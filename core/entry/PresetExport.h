#pragma once

#include "sdk/vst2/AEffect.h"

#include <string>

namespace TarnLib {

// Writes every factory program as a ".vstpreset" file into the product's folder of the user's
// VST3 presets, once per loaded module: only when the module was loaded as VST3 (its extension
// is "vst3") and the product folder did not exist yet.
void extractFactoryPresets();

// The extension of the module's own file name ("vst3", "dll", ...), empty without one. On Linux
// a module inside a VST3 bundle (<name>.vst3/Contents/<arch>/<file>) answers the bundle's.
std::string getModuleExtension();

// A program name as a file name: path separators, reserved characters and control characters
// become '_', and a name of only dots becomes underscores, so the file stays inside its folder.
std::string presetFileName(const std::string& programName);

// The host callback of the exporting instance: 2400 to audioMasterVersion, "TarnPresetExtractor"
// to audioMasterGetProductString, 0 to everything else.
VstIntPtr presetExtractorHostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                      float opt);

} // namespace TarnLib
