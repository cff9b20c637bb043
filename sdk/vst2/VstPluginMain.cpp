#include "sdk/vst2/AudioEffect.h"
#include "sdk/vst3/ModuleEntry.h"

#include "pluginterfaces/base/fplatform.h"

// The VST 2.4 entry point: a host that does not answer audioMasterVersion gets nothing; every
// call runs the module start-up once, which the created effect undoes when it is deleted.
extern "C" SMTG_EXPORT_SYMBOL AEffect* VSTPluginMain(audioMasterCallback audioMaster)
{
    if (!audioMaster || !audioMaster(nullptr, audioMasterVersion, 0, 0, nullptr, 0.f))
        return nullptr;
    if (!InitModule())
        return nullptr;
    AudioEffect* effect = createEffectInstance(audioMaster);
    return effect ? effect->getAeffect() : nullptr;
}

// The older name of the same entry point.
extern "C" SMTG_EXPORT_SYMBOL AEffect* MAIN(audioMasterCallback audioMaster)
{
    return VSTPluginMain(audioMaster);
}
