/*
 * Lists an effect's factory programs and switches between them. The constructor copies the names
 * once, and find, select and programValue then work on that copy, where the position of a name is
 * its program index. The effect has to be initialised before a catalog is built, because the
 * constructor already queries its units and its controller.
 */
#include "tools/render/ProgramCatalog.h"

#include "tests/host/TestEffect.h"

#include "base/source/fstring.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

namespace {
constexpr ParamID kProgramId = 'Prog';

std::string toUtf8(const String128 text)
{
    String converted(text);
    converted.toMultiByte(kCP_Utf8);
    return converted.text8();
}

// The name behind the "NN " number with which the program list numbers its entries.
std::string withoutNumber(const std::string& name)
{
    // The text before the first blank must be all digits: "02 Warm Lift" becomes "Warm Lift",
    // while "Warm Lift" and "02" stay as they are.
    const size_t blank = name.find(' ');
    if (blank == std::string::npos || blank == 0 || name.find_first_not_of("0123456789") != blank)
        return name;
    return name.substr(blank + 1);
}
} // namespace

ProgramCatalog::ProgramCatalog(TestEffect& effect) : effect(effect)
{
    IPtr<IUnitInfo> units = effect.query<IUnitInfo>();
    ProgramListInfo list {};
    if (!units || !hasProgramParameter() || units->getProgramListCount() < 1 ||
        units->getProgramListInfo(0, list) != kResultOk)
        return;
    for (int32 index = 0; index < list.programCount; ++index) {
        String128 name {};
        // Stopping here instead of skipping the entry keeps positions in names equal to program
        // indices.
        if (units->getProgramName(list.id, index, name) != kResultOk)
            break;
        names.push_back(toUtf8(name));
    }
}

bool ProgramCatalog::hasProgramParameter() const
{
    IEditController* controller = effect.getController();
    ParameterInfo info {};
    for (int32 index = 0; index < controller->getParameterCount(); ++index) {
        if (controller->getParameterInfo(index, info) == kResultOk && info.id == kProgramId)
            return true;
    }
    return false;
}

int32 ProgramCatalog::find(const std::string& wanted) const
{
    // When several programs share a name, the lowest index wins.
    for (int32 index = 0; index < count(); ++index) {
        if (names[size_t(index)] == wanted || withoutNumber(names[size_t(index)]) == wanted)
            return index;
    }
    return -1;
}

tresult ProgramCatalog::select(int32 index)
{
    // This also turns away the -1 that find returns for an unknown name.
    if (index < 0 || index >= count())
        return kInvalidArgument;
    IEditController* controller = effect.getController();
    // Setting 'Prog' to its current value loads nothing, so the effect is moved to another
    // program first; a fresh instance stands at the first program without having loaded it.
    if (controller->getParamNormalized(kProgramId) == programValue(index))
        controller->setParamNormalized(kProgramId, programValue(index == 0 ? 1 : 0));
    return controller->setParamNormalized(kProgramId, programValue(index));
}

ParamValue ProgramCatalog::programValue(int32 index) const
{
    // Among five programs, index 2 gives 2 / 4 = 0.5. A single program gets 0, which avoids
    // dividing by zero.
    return count() > 1 ? double(index) / double(count() - 1) : 0.0;
}

} // namespace TarnTest
