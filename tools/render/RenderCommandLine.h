#pragma once

#include "pluginterfaces/vst/vsttypes.h"

#include <string>
#include <utility>
#include <vector>

namespace TarnTest {

// What one call of the render tool asks for.
struct RenderOptions
{
    std::string modulePath;
    // Empty: the built-in test signal.
    std::string inputPath;
    std::string outputPath;
    std::string sidechainPath;
    std::string presetName;
    std::string statePath;
    // Parameter identifiers with the normalised values to set, in command-line order.
    std::vector<std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>> overrides;
    // Sample rate of the built-in test signal.
    double signalRate {48000.0};
    bool doublePrecision {false};
    bool listPresets {false};
    // Non-empty: render every factory preset into this folder.
    std::string allPresetsFolder;
    // Non-empty: render the editor at its three sizes into this folder.
    std::string editorImagesFolder;
    // Non-empty: render the editor at its normal size into this PNG file.
    std::string editorImagePath;
};

// Reads the render tool's command line.
class RenderCommandLine
{
public:
    // Fills `options` from the arguments (without the program name); false with a one-line
    // message for an unknown option, a missing value or a malformed override.
    static bool parse(const std::vector<std::string>& arguments, RenderOptions& options, std::string& error);
    // Reads "Code=value": a four-character identifier and a normalised value in 0..1.
    static bool parseOverride(const std::string& text, Steinberg::Vst::ParamID& id, Steinberg::Vst::ParamValue& value);
    // The usage text.
    static const char* usage();

private:
    static bool check(const RenderOptions& options, std::string& error);
};

} // namespace TarnTest
