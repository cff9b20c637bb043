/*
 * Counts the host's loads and unloads so that nested calls start and stop the module once: two
 * loads run InitModule on the first, and two unloads run DeinitModule on the second.
 */
#include "sdk/vst3/ModuleEntry.h"

#include "pluginterfaces/base/fplatform.h"

namespace {
// Loads minus unloads; InitModule runs on the first load, DeinitModule when it falls to zero.
int moduleCounter = 0;

bool enterModule()
{
    if (++moduleCounter == 1)
        return InitModule();
    return true;
}

bool exitModule()
{
    // A surplus unload is refused before the counter can turn negative.
    if (moduleCounter <= 0)
        return false;
    if (--moduleCounter == 0)
        return DeinitModule();
    return true;
}
} // namespace

#ifdef _WIN32
HINSTANCE ghInst = nullptr;

extern "C" {
SMTG_EXPORT_SYMBOL bool InitDll()
{
    return enterModule();
}

SMTG_EXPORT_SYMBOL bool ExitDll()
{
    return exitModule();
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        ghInst = instance;
    return TRUE;
}
}
#else
void* moduleHandle = nullptr;

extern "C" {
SMTG_EXPORT_SYMBOL bool ModuleEntry(void* sharedLibraryHandle)
{
    // Stored before enterModule so that InitModule can already read the handle.
    if (moduleCounter == 0)
        moduleHandle = sharedLibraryHandle;
    return enterModule();
}

SMTG_EXPORT_SYMBOL bool ModuleExit()
{
    const bool result = exitModule();
    // Cleared only after exitModule, so DeinitModule still sees the handle.
    if (moduleCounter == 0)
        moduleHandle = nullptr;
    return result;
}
}
#endif
