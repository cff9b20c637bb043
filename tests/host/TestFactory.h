#pragma once

#include "pluginterfaces/base/ipluginbase.h"

namespace TarnTest {

// Reads a module's factory as a host does: factory information and the class informations of
// every version (PClassInfo, PClassInfo2 through IPluginFactory2, PClassInfoW through
// IPluginFactory3). The factory is borrowed; it must outlive this object.
class TestFactory
{
public:
    explicit TestFactory(Steinberg::IPluginFactory* factory) : factory(factory) {}

    Steinberg::int32 countClasses() const;
    Steinberg::tresult getFactoryInfo(Steinberg::PFactoryInfo& info) const;
    Steinberg::tresult getClassInfo(Steinberg::int32 index, Steinberg::PClassInfo& info) const;
    // kNoInterface when the factory does not offer the interface of that version.
    Steinberg::tresult getClassInfo2(Steinberg::int32 index, Steinberg::PClassInfo2& info) const;
    Steinberg::tresult getClassInfoW(Steinberg::int32 index, Steinberg::PClassInfoW& info) const;
    // Index of the first class of `category` (for example kVstAudioEffectClass), or -1.
    Steinberg::int32 findClass(const char* category) const;
    // The class identifier of the first audio effect class; false when there is none.
    bool findAudioEffect(Steinberg::TUID classId) const;

private:
    Steinberg::IPluginFactory* factory;
};

} // namespace TarnTest
