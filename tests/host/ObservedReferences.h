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

    // Answers a query for Interface or FUnknown with `object`, which takes a reference.
    template <typename Interface>
    static Steinberg::tresult answerQuery(Interface* object, const Steinberg::TUID iid, void** obj)
    {
        if (!Steinberg::FUnknownPrivate::iidEqual(iid, Interface::iid) &&
            !Steinberg::FUnknownPrivate::iidEqual(iid, Steinberg::FUnknown::iid)) {
            *obj = nullptr;
            return Steinberg::kNoInterface;
        }
        object->addRef();
        *obj = object;
        return Steinberg::kResultOk;
    }

private:
    Steinberg::uint32 references {1};
};

} // namespace TarnTest
