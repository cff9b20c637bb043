/*
 * Reports highlights from a map: a removed one still answers kResultOk with -1, while a parameter
 * never set answers kResultFalse.
 */
#include "tests/host/TestAaxHighlights.h"

using namespace Steinberg;

namespace TarnTest {

tresult PLUGIN_API TestAaxHighlights::getParameterHighlightColor(Vst::ParamID id, int32& colorIndex)
{
    const auto found = colors.find(id);
    if (found == colors.end())
        return kResultFalse;
    colorIndex = found->second;
    return kResultOk;
}

} // namespace TarnTest
