#pragma once

#include "tests/host/ObservedReferences.h"

namespace TarnTest {

// A host object that the test owns, offering Interface and FUnknown. The plug-in's addRef and
// release calls are only counted, so that tests can check they balance; they never delete it.
template <class Interface>
class ObservedObject : public Interface
{
public:
    virtual ~ObservedObject() = default;

    // References held, the owner's included.
    Steinberg::uint32 referenceCount() const { return references.count(); }

    //---FUnknown
    // Answers a query for Interface or FUnknown with this object, which takes a reference.
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE
    {
        if (!Steinberg::FUnknownPrivate::iidEqual(iid, Interface::iid) &&
            !Steinberg::FUnknownPrivate::iidEqual(iid, Steinberg::FUnknown::iid)) {
            *obj = nullptr;
            return Steinberg::kNoInterface;
        }
        addRef();
        *obj = static_cast<Interface*>(this);
        return Steinberg::kResultOk;
    }
    Steinberg::uint32 PLUGIN_API addRef() SMTG_OVERRIDE { return references.add(); }
    Steinberg::uint32 PLUGIN_API release() SMTG_OVERRIDE { return references.remove(); }

private:
    ObservedReferences references;
};

} // namespace TarnTest
