/*
 * Creates one plug-in object and holds it through three interface pointers, any of which may stay
 * null if creation or a query fails. The initialized flag pairs each successful initialize with a
 * single terminate, whether the test or the destructor calls it.
 */
#include "tests/host/TestEffect.h"

#include "tests/host/TestFactory.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

TestEffect::TestEffect(IPluginFactory* factory, const TUID classId)
{
    create(factory, classId);
}

TestEffect::TestEffect(IPluginFactory* factory)
{
    TUID classId {};
    if (TestFactory(factory).findAudioEffect(classId))
        create(factory, classId);
}

TestEffect::~TestEffect()
{
    terminate();
}

void TestEffect::create(IPluginFactory* factory, const TUID classId)
{
    if (!factory)
        return;
    IComponent* created = nullptr;
    if (factory->createInstance(classId, IComponent::iid, reinterpret_cast<void**>(&created)) != kResultOk || !created)
        return;
    // createInstance hands over a reference, which owned adopts without adding another; the two
    // queries below hold references of their own.
    component = owned(created);
    processor = FUnknownPtr<IAudioProcessor>(component);
    controller = FUnknownPtr<IEditController>(component);
}

tresult TestEffect::initialize(FUnknown* context)
{
    if (!isValid() || initialized)
        return kResultFalse;
    const tresult result = component->initialize(context);
    initialized = result == kResultOk;
    return result;
}

tresult TestEffect::terminate()
{
    if (!initialized)
        return kResultFalse;
    // Clearing the flag first makes a later call, such as the destructor's, return kResultFalse
    // without reaching the component again.
    initialized = false;
    return component->terminate();
}

} // namespace TarnTest
