#pragma once

#include "tools/render/AudioFile.h"
#include "tools/render/RenderCommandLine.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace TarnLib {
class IEditorImage;
}

namespace TarnTest {

class TestEffect;
class TestHostContext;
class TestModule;

// The render tool: loads a module, prepares one effect instance per rendering (factory preset
// or saved state, then parameter overrides) and renders a WAV file or the built-in test signal
// into WAV files, or the effect's editor into PNG files at its three sizes together with the
// images the editor is drawn from; or lists the factory presets.
class RenderTool
{
public:
    // Runs one command line (without the program name). Listings go to `out`. Returns 0, or 1
    // with a one-line message in `error`.
    int run(const std::vector<std::string>& arguments, std::ostream& out, std::string& error);

private:
    bool presetNames(TestModule& module, std::vector<std::string>& names, std::string& error);
    bool listPresets(TestModule& module, std::ostream& out, std::string& error);
    bool renderAllPresets(TestModule& module, std::string& error);
    bool renderEditorImages(TestModule& module, std::string& error);
    bool writeResourceImages(TarnLib::IEditorImage& image, const std::filesystem::path& folder, std::string& error);
    // Creates <parent>/<product name> for the files of one module.
    bool makeProductFolder(TestModule& module, const std::string& parent, std::filesystem::path& folder,
                           std::string& error);
    bool renderTo(TestModule& module, const std::string& preset, const std::string& outputPath, std::string& error);
    bool prepare(TestEffect& effect, TestHostContext& context, const std::string& preset, std::string& error);
    bool loadState(TestEffect& effect, std::string& error);
    bool applyOverrides(TestEffect& effect, std::string& error);
    bool loadMaterial(std::string& error);
    std::string productName(TestModule& module);

    RenderOptions options;
    std::vector<AudioFile> material;
};

} // namespace TarnTest
