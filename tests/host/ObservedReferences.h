#pragma once

#include "pluginterfaces/base/funknown.h"

namespace TarnTest {

// The reference count of a host object that the test owns. The plug-in's addRef and release
// calls are counted so that tests can check they balance; they never delete the object.
// The count starts at 1, the owner's reference.
class ObservedReferences
{
public:
    Steinberg::uint32 add() { return ++references; }
    Steinberg::uint32 remove() { return references > 0 ? --references : 0; }
    // References held, the owner's included.
    Steinberg::uint32 count() const { return references; }

private:
    Steinberg::uint32 references {1};
};

} // namespace TarnTest
