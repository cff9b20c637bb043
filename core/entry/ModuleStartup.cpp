#include "core/entry/PresetExport.h"
#include "sdk/vst3/ModuleEntry.h"

#ifdef _WIN32
#include <objbase.h>
#endif

// Start-up of the module: the first InitDll or ModuleEntry, every VST2 entry, every AAX
// parameters object and every AAX description (for its probe instance) come here.
bool InitModule()
{
#ifdef _WIN32
    if (FAILED(CoInitialize(nullptr)))
        return false;
#endif
    TarnLib::extractFactoryPresets();
    return true;
}

// Undoes one start-up.
bool DeinitModule()
{
#ifdef _WIN32
    CoUninitialize();
#endif
    return true;
}
