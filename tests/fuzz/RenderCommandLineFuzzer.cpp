// libFuzzer target: the render tool's command line, the input split at zero bytes into
// arguments. Parsing must accept or refuse with a message, and an accepted override must be a
// normalised value.
#include "tests/fuzz/FuzzChecks.h"

#include "tools/render/RenderCommandLine.h"

#include <string>
#include <vector>

using namespace TarnTest;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments(1);
    for (size_t index = 0; index < size; ++index) {
        if (data[index] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[index]);
    }
    RenderOptions options;
    std::string error;
    const bool accepted = RenderCommandLine::parse(arguments, options, error);
    require(accepted == error.empty(), "a refused command line says why");
    for (const auto& [id, value] : options.overrides)
        require(value >= 0.0 && value <= 1.0, "an override is a normalised value");
    return 0;
}
