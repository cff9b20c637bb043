#pragma once

#include "tests/host/ObservedObject.h"

#include "sdk/aax/IAaxWrapperColors.h"

#include <map>

namespace TarnTest {

// The control highlights an AAX host has set, as the AAX wrapper object reports them: a test
// highlights parameters in the AAX colour indexes (0 red, 1 blue, 2 green, 3 yellow) and takes
// highlights away (-1). Owned by the test; the plug-in's references are only counted.
class TestAaxHighlights : public ObservedObject<Steinberg::Vst::IAaxWrapperColors>
{
public:
    void highlight(Steinberg::Vst::ParamID id, Steinberg::int32 colorIndex) { colors[id] = colorIndex; }
    void unhighlight(Steinberg::Vst::ParamID id) { colors[id] = -1; }

    //---IAaxWrapperColors
    Steinberg::tresult PLUGIN_API getParameterHighlightColor(Steinberg::Vst::ParamID id,
                                                             Steinberg::int32& colorIndex) SMTG_OVERRIDE;

private:
    std::map<Steinberg::Vst::ParamID, Steinberg::int32> colors;
};

} // namespace TarnTest
