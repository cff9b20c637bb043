#include "core/entry/PresetExport.h"
#include "core/platform/IModuleSystem.h"
#include "sdk/vst3/ModuleEntry.h"

// Start-up of the module: the first InitDll or ModuleEntry, every VST2 entry, every AAX
// parameters object and every AAX description (for its probe instance) come here.
bool InitModule()
{
    if (!TarnLib::getModuleSystem()->initializeCom())
        return false;
    TarnLib::extractFactoryPresets();
    return true;
}

// Undoes one start-up.
bool DeinitModule()
{
    TarnLib::getModuleSystem()->uninitializeCom();
    return true;
}
