#pragma once

#include "pluginterfaces/vst/ivstunits.h"

#include <string>
#include <vector>

namespace TarnTest {

class TestEffect;

// The factory programs of an effect as it offers them to a host that identifies as the VST2
// wrapper: the first program list of IUnitInfo for the names, and the 'Prog' parameter, set to
// index / (count - 1), for the choice.
class ProgramCatalog
{
public:
    // Reads the names; an effect without a program list or 'Prog' parameter has no programs.
    explicit ProgramCatalog(TestEffect& effect);

    Steinberg::int32 count() const { return static_cast<Steinberg::int32>(names.size()); }
    const std::string& name(Steinberg::int32 index) const { return names[size_t(index)]; }
    // The program called `wanted`, either by its full name ("02 Warm Lift") or by the name
    // behind its number ("Warm Lift"); -1 when there is none.
    Steinberg::int32 find(const std::string& wanted) const;
    // Loads program `index` through the 'Prog' parameter (also when it is the current one).
    Steinberg::tresult select(Steinberg::int32 index);

private:
    bool hasProgramParameter() const;
    // The normalised 'Prog' value that chooses program `index`.
    Steinberg::Vst::ParamValue programValue(Steinberg::int32 index) const;

    TestEffect& effect;
    std::vector<std::string> names;
};

} // namespace TarnTest
