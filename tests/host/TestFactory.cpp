/*
 * Wraps a borrowed factory in null-tolerant calls and builds the class search on top of them.
 * findAudioEffect uses findClass for the index, then reads that class's information for its
 * identifier.
 */
#include "tests/host/TestFactory.h"

#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <cstring>

using namespace Steinberg;

namespace TarnTest {

int32 TestFactory::countClasses() const
{
    return factory ? factory->countClasses() : 0;
}

tresult TestFactory::getFactoryInfo(PFactoryInfo& info) const
{
    return factory ? factory->getFactoryInfo(&info) : kResultFalse;
}

tresult TestFactory::getClassInfo(int32 index, PClassInfo& info) const
{
    return factory ? factory->getClassInfo(index, &info) : kResultFalse;
}

tresult TestFactory::getClassInfo2(int32 index, PClassInfo2& info) const
{
    // The newer interface is queried for each call and released on return. A null factory yields a
    // null pointer here and so also ends in kNoInterface.
    FUnknownPtr<IPluginFactory2> factory2(factory);
    return factory2 ? factory2->getClassInfo2(index, &info) : kNoInterface;
}

tresult TestFactory::getClassInfoW(int32 index, PClassInfoW& info) const
{
    FUnknownPtr<IPluginFactory3> factory3(factory);
    return factory3 ? factory3->getClassInfoUnicode(index, &info) : kNoInterface;
}

int32 TestFactory::findClass(const char* category) const
{
    PClassInfo info {};
    for (int32 index = 0; index < countClasses(); ++index) {
        // A class whose information cannot be read is skipped, not treated as the end of the list.
        // The comparison is bounded by the size of the category field.
        if (getClassInfo(index, info) == kResultOk &&
            std::strncmp(info.category, category, PClassInfo::kCategorySize) == 0)
            return index;
    }
    return -1;
}

bool TestFactory::findAudioEffect(TUID classId) const
{
    const int32 index = findClass(kVstAudioEffectClass);
    PClassInfo info {};
    if (index < 0 || getClassInfo(index, info) != kResultOk)
        return false;
    // classId is a pointer inside this function, so the size must come from the TUID type. It is
    // written only on success.
    std::memcpy(classId, info.cid, sizeof(TUID));
    return true;
}

} // namespace TarnTest
