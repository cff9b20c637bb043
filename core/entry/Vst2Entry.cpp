#include "core/entry/PluginClassId.h"
#include "core/entry/ProductContract.h"

#include "sdk/vst2/Vst2Wrapper.h"

// The effect behind the module's VST2 entry: the product's class from the module's own factory,
// inside the VST2 wrapper. Null when the wrapper cannot create the class.
AudioEffect* createEffectInstance(audioMasterCallback audioMaster)
{
    // VST2 parameter names carry no unit path.
    Steinberg::Vst::vst2WrapperFullParameterPath = false;
    Steinberg::IPluginFactory* factory = GetPluginFactory();
    Steinberg::TUID classId;
    TarnLib::kPluginClassId.toTUID(classId);
    AudioEffect* effect = Steinberg::Vst::Vst2Wrapper::create(factory, classId, TarnLib::kVst2UniqueId, audioMaster);
    factory->release();
    return effect;
}
