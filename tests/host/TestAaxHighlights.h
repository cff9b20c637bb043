#pragma once

#include "tests/host/ObservedReferences.h"

#include "sdk/aax/IAaxWrapperColors.h"

#include <map>

namespace TarnTest {

// The control highlights an AAX host has set, as the AAX wrapper object reports them: a test
// highlights parameters in the AAX colour indexes (0 red, 1 blue, 2 green, 3 yellow) and takes
// highlights away (-1). Owned by the test; the plug-in's references are only counted.
class TestAaxHighlights : public Steinberg::Vst::IAaxWrapperColors
{
public:
    TestAaxHighlights() = default;
    virtual ~TestAaxHighlights() = default;

    void highlight(Steinberg::Vst::ParamID id, Steinberg::int32 colorIndex) { colors[id] = colorIndex; }
    void unhighlight(Steinberg::Vst::ParamID id) { colors[id] = -1; }
    Steinberg::uint32 referenceCount() const { return references.count(); }

    //---IAaxWrapperColors
    Steinberg::tresult PLUGIN_API getParameterHighlightColor(Steinberg::Vst::ParamID id,
                                                             Steinberg::int32& colorIndex) SMTG_OVERRIDE;

    //---FUnknown
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE
    {
        return ObservedReferences::answerQuery<IAaxWrapperColors>(this, iid, obj);
    }
    Steinberg::uint32 PLUGIN_API addRef() SMTG_OVERRIDE { return references.add(); }
    Steinberg::uint32 PLUGIN_API release() SMTG_OVERRIDE { return references.remove(); }

private:
    ObservedReferences references;
    std::map<Steinberg::Vst::ParamID, Steinberg::int32> colors;
};

} // namespace TarnTest
