/*
 * Turns the command line into a RenderOptions and rejects combinations that cannot be run. parse
 * walks the arguments once: flags stand alone, while other options consume the argument after
 * them, which goes through textField, the rate check or parseOverride. check runs after the loop,
 * so the order of the options does not matter to its rules. The functions keep no state, and a
 * failure leaves options partly filled.
 */
#include "tools/render/RenderCommandLine.h"

#include <cerrno>
#include <cstdlib>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

// The option names here are written out separately from kTextOptions and parse, so a new option
// has to be added in both places.
const char* RenderCommandLine::usage()
{
    return "usage: oskel-render --module <plug-in module> [--input <in.wav>] --output <out.wav>\n"
           "                    [--preset <name> | --state <state file>] [--set <Code>=<value>]...\n"
           "                    [--sidechain <sc.wav>] [--rate <Hz>] [--64]\n"
           "       oskel-render --module <plug-in module> --list-presets\n"
           "       oskel-render --module <plug-in module> --all-presets <folder> [--rate <Hz>] [--64]\n"
           "       oskel-render --module <plug-in module> --editor-images <folder> | --editor-image <file.png>\n"
           "                    [--preset <name> | --state <state file>] [--set <Code>=<value>]...\n"
           "Without --input the built-in test signal is rendered at --rate (48000 Hz by default).\n"
           "--all-presets and --editor-images write into <folder>/<product name>; the editor images\n"
           "are editor-100.png, editor-110.png and editor-125.png, one for each editor size, and\n"
           "images/ holds every PNG image of the module that the editor is drawn from;\n"
           "--editor-image writes one picture of the editor at its normal size into <file.png>.\n"
           "--set takes a four-character parameter identifier and a normalised value, e.g. Powr=1.\n";
}

bool RenderCommandLine::parseOverride(const std::string& text, ParamID& id, ParamValue& value)
{
    // Six characters are the least that can hold the identifier, the equals sign and one digit, so
    // "Powr=" is refused.
    if (text.size() < 6 || text[4] != '=')
        return false;
    id = 0;
    // The first character lands in the highest byte, so "Powr" becomes 0x506F7772. The cast to
    // unsigned char keeps characters above 0x7F from being sign-extended over the bytes already
    // gathered.
    for (int i = 0; i < 4; ++i)
        id = (id << 8) | static_cast<unsigned char>(text[size_t(i)]);
    const char* number = text.c_str() + 5;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(number, &end);
    // The check on end rejects trailing text such as "1x", errno catches numbers out of double's
    // range, and NaN fails both comparisons. On failure id and value may already have been
    // overwritten.
    return errno == 0 && end && *end == '\0' && value >= 0.0 && value <= 1.0;
}

namespace {

// The options that take a text as it stands, and where it goes.
const struct TextOption
{
    const char* name;
    // A pointer to member lets one constant table serve any RenderOptions object.
    std::string RenderOptions::*field;
} kTextOptions[] = {
    {"--module", &RenderOptions::modulePath},
    {"--input", &RenderOptions::inputPath},
    {"--output", &RenderOptions::outputPath},
    {"--sidechain", &RenderOptions::sidechainPath},
    {"--preset", &RenderOptions::presetName},
    {"--state", &RenderOptions::statePath},
    {"--all-presets", &RenderOptions::allPresetsFolder},
    {"--editor-images", &RenderOptions::editorImagesFolder},
    {"--editor-image", &RenderOptions::editorImagePath},
};

// The field of a text option, or null for any other option.
std::string* textField(RenderOptions& options, const std::string& option)
{
    // Names are compared whole, so "--editor-image" and "--editor-images" do not get mixed up.
    for (const TextOption& text : kTextOptions) {
        if (option == text.name)
            return &(options.*text.field);
    }
    return nullptr;
}

} // namespace

bool RenderCommandLine::parse(const std::vector<std::string>& arguments, RenderOptions& options, std::string& error)
{
    error.clear();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--64") {
            options.doublePrecision = true;
            continue;
        }
        if (option == "--list-presets") {
            options.listPresets = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = "missing value after " + option;
            return false;
        }
        // The value is taken whatever it looks like, even with leading dashes. A repeated text
        // option replaces the earlier value, whereas each --set adds another override.
        const std::string& value = arguments[++i];
        if (std::string* field = textField(options, option))
            *field = value;
        else if (option == "--rate") {
            char* end = nullptr;
            options.signalRate = std::strtod(value.c_str(), &end);
            // The range test is negated so that NaN is refused as well. An empty value reads as 0
            // and fails the lower bound.
            if (!end || *end != '\0' || !(options.signalRate >= 8000.0 && options.signalRate <= 768000.0)) {
                error = "invalid sample rate " + value;
                return false;
            }
        } else if (option == "--set") {
            ParamID id = 0;
            ParamValue normalised = 0.0;
            if (!parseOverride(value, id, normalised)) {
                error = "invalid parameter override " + value + " (expected Code=value with a value in 0..1)";
                return false;
            }
            options.overrides.emplace_back(id, normalised);
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    return check(options, error);
}

// Only the first broken rule is reported. As in parse's loop every error returns at once, error is
// still empty on arrival and tells the result here.
bool RenderCommandLine::check(const RenderOptions& options, std::string& error)
{
    if (options.modulePath.empty())
        error = "no module given (--module)";
    else if (!options.presetName.empty() && !options.statePath.empty())
        error = "--preset and --state exclude each other";
    else if (!options.listPresets && options.allPresetsFolder.empty() && options.editorImagesFolder.empty() &&
             options.editorImagePath.empty() && options.outputPath.empty())
        error = "no output file given (--output)";
    return error.empty();
}

} // namespace TarnTest
