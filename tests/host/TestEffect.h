#pragma once

#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

namespace TarnTest {

// One plug-in instance created from a factory as a VST3 host creates a single-component effect:
// the object is created as IComponent, and IAudioProcessor and IEditController are queried from
// that same object. The destructor terminates an initialised instance and releases it.
class TestEffect
{
public:
    // Creates the class `classId` of `factory`.
    TestEffect(Steinberg::IPluginFactory* factory, const Steinberg::TUID classId);
    // Creates the first audio effect class of `factory`.
    explicit TestEffect(Steinberg::IPluginFactory* factory);
    ~TestEffect();
    TestEffect(const TestEffect&) = delete;
    TestEffect& operator=(const TestEffect&) = delete;

    // The object was created and answers all three interfaces.
    bool isValid() const { return component && processor && controller; }

    // IComponent::initialize with the host context; the controller is the same object, so it
    // is initialised once. kResultFalse for an invalid instance.
    Steinberg::tresult initialize(Steinberg::FUnknown* context);
    // IComponent::terminate of an initialised instance; kResultFalse otherwise.
    Steinberg::tresult terminate();
    bool isInitialized() const { return initialized; }

    Steinberg::Vst::IComponent* getComponent() const { return component; }
    Steinberg::Vst::IAudioProcessor* getProcessor() const { return processor; }
    Steinberg::Vst::IEditController* getController() const { return controller; }

    // Any other interface of the object (null when it does not answer it).
    template <typename Interface>
    Steinberg::IPtr<Interface> query() const
    {
        return Steinberg::FUnknownPtr<Interface>(component);
    }

private:
    void create(Steinberg::IPluginFactory* factory, const Steinberg::TUID classId);

    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> processor;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    bool initialized {false};
};

} // namespace TarnTest
