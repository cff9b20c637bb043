/*
 * Carries out one call of the render tool, from the arguments to the written files. run parses the
 * options, loads the module and picks one mode: listing presets, rendering them all, drawing the
 * editor or rendering a single file. Each mode creates its own effect and passes it through
 * prepare, which initialises it and applies preset, state and overrides. The modes share the
 * options and material members, and loadMaterial must have filled material before renderTo uses
 * it.
 */
#include "tools/render/RenderTool.h"

#include "editor/view/IEditorImage.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestFactory.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"
#include "tools/render/AudioFile.h"
#include "tools/render/EffectRenderer.h"
#include "tools/render/ProgramCatalog.h"
#include "tools/render/SafeFileName.h"
#include "tools/render/TestSignal.h"

#include "pluginterfaces/gui/iplugview.h"
#include "public.sdk/source/common/memorystream.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

namespace {
// The editor sizes of the products, with the percentages that name their images.
const struct
{
    // The scale and its percentage text are kept in step by hand, 1.25 with "125". The first entry
    // has to stay the normal size, since editorPictures takes it for a single picture.
    double userScale;
    const char* percent;
} kEditorSizes[] = {{1.0, "100"}, {1.1, "110"}, {1.25, "125"}};

// Reverses the packing of parseOverride for error messages: 0x506F7772 gives "Powr" again.
std::string fourCharacters(ParamID id)
{
    std::string code;
    for (int shift = 24; shift >= 0; shift -= 8)
        code += static_cast<char>((id >> shift) & 0xFF);
    return code;
}

bool hasParameter(IEditController* controller, ParamID id)
{
    ParameterInfo info {};
    for (int32 index = 0; index < controller->getParameterCount(); ++index) {
        if (controller->getParameterInfo(index, info) == kResultOk && info.id == id)
            return true;
    }
    return false;
}
} // namespace

int RenderTool::run(const std::vector<std::string>& arguments, std::ostream& out, std::string& error)
{
    // Starting from fresh options keeps the settings of an earlier run on the same object from
    // leaking into this one.
    options = RenderOptions();
    if (!RenderCommandLine::parse(arguments, options, error))
        return 1;
    // The module is declared here so that it outlives the effects and views which the modes create
    // from it.
    TestModule module;
    if (!module.load(options.modulePath)) {
        error = module.errorMessage();
        return 1;
    }
    bool done = false;
    // When several modes are requested, the first match in this chain wins. Only the two that
    // render audio load the material.
    if (options.listPresets)
        done = listPresets(module, out, error);
    else if (!options.allPresetsFolder.empty())
        done = loadMaterial(error) && renderAllPresets(module, error);
    else if (!options.editorImagesFolder.empty() || !options.editorImagePath.empty())
        done = renderEditor(module, error);
    else
        done = loadMaterial(error) && renderTo(module, options.presetName, options.outputPath, error);
    return done ? 0 : 1;
}

bool RenderTool::loadMaterial(std::string& error)
{
    // Slot 0 is the input and slot 1 the sidechain. Shrinking to one entry drops an earlier
    // sidechain, because renderTo takes a size above 1 to mean that there is one.
    material.assign(1, AudioFile());
    if (options.inputPath.empty())
        material[0] = TestSignal::generate(options.signalRate);
    else if (!material[0].read(options.inputPath, error))
        return false;
    if (options.sidechainPath.empty())
        return true;
    material.emplace_back();
    return material[1].read(options.sidechainPath, error);
}

bool RenderTool::presetNames(TestModule& module, std::vector<std::string>& names, std::string& error)
{
    TestHostContext context;
    // prepare sets the wrapper only for a non-empty preset, and none is given here, so it is
    // chosen by hand before the effect is initialised.
    context.setWrapper(TestHostContext::Wrapper::kVst2);
    TestEffect effect(module.getFactory());
    if (!prepare(effect, context, {}, error))
        return false;
    ProgramCatalog catalog(effect);
    // The names are copied out because the catalog and its effect end with this function.
    for (int32 index = 0; index < catalog.count(); ++index)
        names.push_back(catalog.name(index));
    return true;
}

bool RenderTool::listPresets(TestModule& module, std::ostream& out, std::string& error)
{
    std::vector<std::string> names;
    // The names are gathered before anything is printed, so a failure leaves out untouched.
    if (!presetNames(module, names, error))
        return false;
    for (const std::string& name : names)
        out << name << '\n';
    return true;
}

std::string RenderTool::productName(TestModule& module)
{
    TestFactory factory(module.getFactory());
    PClassInfo info {};
    // A module without a readable audio effect class still gets a usable folder name.
    if (factory.getClassInfo(factory.findClass(kVstAudioEffectClass), info) != kResultOk)
        return "module";
    return info.name;
}

bool RenderTool::renderAllPresets(TestModule& module, std::string& error)
{
    std::vector<std::string> names;
    if (!presetNames(module, names, error))
        return false;
    if (names.empty()) {
        error = "the module offers no factory presets";
        return false;
    }
    std::filesystem::path folder;
    if (!makeProductFolder(module, options.allPresetsFolder, folder, error))
        return false;
    // renderTo builds a new effect for each preset, so nothing carries over from the one before,
    // while the material is loaded just once. The first failure ends the run, and files already
    // written remain.
    for (const std::string& name : names) {
        if (!renderTo(module, name, (folder / (SafeFileName::make(name) + ".wav")).string(), error))
            return false;
    }
    return true;
}

bool RenderTool::makeProductFolder(TestModule& module, const std::string& parent, std::filesystem::path& folder,
                                   std::string& error)
{
    folder = std::filesystem::path(parent) / SafeFileName::make(productName(module));
    std::error_code failure;
    // The error code is tested instead of the return value, which is also false when the folder
    // already exists.
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot create " + folder.string() + ": " + failure.message();
        return false;
    }
    return true;
}

// The editor lives inside the module with its own copy of the drawing code; it draws itself
// through the IEditorImage side of its view.
bool RenderTool::renderEditor(TestModule& module, std::string& error)
{
    // Locals are destroyed in reverse order, so the view goes before its effect, and the effect
    // before the context it was initialised with.
    TestHostContext context;
    TestEffect effect(module.getFactory());
    if (!prepare(effect, context, options.presetName, error))
        return false;
    // createView hands over a reference that belongs to the caller; owned takes it without adding
    // another, so the view is released exactly once.
    IPtr<IPlugView> view = owned(effect.getController()->createView(ViewType::kEditor));
    if (!view) {
        error = "the module offers no editor";
        return false;
    }
    // This asks the view for the interface and is null when the view does not implement it.
    FUnknownPtr<TarnLib::IEditorImage> image(view);
    if (!image) {
        error = "the module's editor cannot draw itself offscreen";
        return false;
    }
    std::vector<std::pair<double, std::string>> pictures;
    std::filesystem::path imagesFolder;
    if (!editorPictures(module, pictures, imagesFolder, error))
        return false;
    for (const auto& [userScale, path] : pictures) {
        if (image->writePng(userScale, path.c_str()) != kResultOk) {
            error = "cannot render the editor into " + path;
            return false;
        }
    }
    // The folder is empty when a single picture was asked for, and then the artwork is not
    // exported.
    return imagesFolder.empty() || writeResourceImages(*image, imagesFolder, error);
}

// The contact sheet of the artwork: every image the editor is drawn from, as the module holds it.
bool RenderTool::writeResourceImages(TarnLib::IEditorImage& image, const std::filesystem::path& folder,
                                     std::string& error)
{
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // If the folder could not be created, the short circuit keeps the editor from being asked to
    // write into it.
    if (failure || image.writeResourceImages(folder.string().c_str()) != kResultOk) {
        error = "cannot write the editor's images into " + folder.string();
        return false;
    }
    return true;
}

// The one picture asked for at the normal size, or the three sizes in the product's folder with
// the editor's images in its images/ folder.
bool RenderTool::editorPictures(TestModule& module, std::vector<std::pair<double, std::string>>& pictures,
                                std::filesystem::path& imagesFolder, std::string& error)
{
    // --editor-image takes precedence when both editor options are given. Returning with
    // imagesFolder untouched tells renderEditor to draw the picture alone.
    if (!options.editorImagePath.empty()) {
        pictures.emplace_back(kEditorSizes[0].userScale, options.editorImagePath);
        return true;
    }
    std::filesystem::path folder;
    if (!makeProductFolder(module, options.editorImagesFolder, folder, error))
        return false;
    for (const auto& size : kEditorSizes)
        pictures.emplace_back(size.userScale, (folder / (std::string("editor-") + size.percent + ".png")).string());
    imagesFolder = folder / "images";
    return true;
}

bool RenderTool::renderTo(TestModule& module, const std::string& preset, const std::string& outputPath,
                          std::string& error)
{
    // The context comes before the effect so that it is still there while the effect is being
    // destroyed.
    TestHostContext context;
    TestEffect effect(module.getFactory());
    if (!prepare(effect, context, preset, error))
        return false;
    AudioFile output;
    const AudioFile* sidechain = material.size() > 1 ? &material[1] : nullptr;
    // One option sets both the processing precision and the sample format of the file. Nothing is
    // written until rendering has succeeded, so a failure there leaves an existing output file as
    // it was.
    if (!EffectRenderer(effect, options.doublePrecision).render(material[0], sidechain, output, error))
        return false;
    return output.write(outputPath, options.doublePrecision, error);
}

// The factory presets are a program list only under the VST2 wrapper.
bool RenderTool::prepare(TestEffect& effect, TestHostContext& context, const std::string& preset, std::string& error)
{
    // The effect receives the context in initialize, so the wrapper has to be chosen before that
    // call.
    if (!preset.empty())
        context.setWrapper(TestHostContext::Wrapper::kVst2);
    if (!effect.isValid()) {
        error = "the module offers no audio effect";
        return false;
    }
    if (effect.initialize(context.getUnknown()) != kResultOk) {
        error = "the effect does not initialise";
        return false;
    }
    // The catalog reads the programs from the controller and units, which is why it is built only
    // after initialisation.
    if (!preset.empty()) {
        ProgramCatalog catalog(effect);
        const int32 index = catalog.find(preset);
        if (index < 0) {
            error = "unknown preset \"" + preset + "\"";
            return false;
        }
        catalog.select(index);
    }
    // Overrides come last so that a --set value replaces what the preset or the state file has
    // set. The && also skips them once loading the state has failed.
    return (options.statePath.empty() || loadState(effect, error)) && applyOverrides(effect, error);
}

bool RenderTool::loadState(TestEffect& effect, std::string& error)
{
    std::ifstream file(options.statePath, std::ios::binary);
    if (!file) {
        error = "cannot read state file " + options.statePath;
        return false;
    }
    // The extra parentheses around the first argument keep the line from being parsed as a
    // function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The stream works directly on the memory of bytes without owning it, so the vector must
    // outlive the stream, as the order of declaration ensures.
    IPtr<MemoryStream> stream = owned(new MemoryStream(bytes.data(), TSize(bytes.size())));
    if (effect.getComponent()->setState(stream) != kResultOk) {
        error = "the effect rejects the state in " + options.statePath;
        return false;
    }
    return true;
}

bool RenderTool::applyOverrides(TestEffect& effect, std::string& error)
{
    IEditController* controller = effect.getController();
    // Overrides are applied in command-line order, so the last one wins when an identifier is
    // repeated. An unknown identifier stops the loop with the earlier ones already set, but the
    // callers then give up this effect.
    for (const auto& [id, value] : options.overrides) {
        if (!hasParameter(controller, id)) {
            error = "unknown parameter " + fourCharacters(id);
            return false;
        }
        controller->setParamNormalized(id, value);
    }
    return true;
}

} // namespace TarnTest
