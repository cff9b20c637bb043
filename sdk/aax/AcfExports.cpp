#include "pluginterfaces/base/fplatform.h"

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// The seven ACF entry points through which an AAX host loads the library. Start-up and shut-down
// run the module's own load and unload entry (InitDll/ExitDll, ModuleEntry/ModuleExit on Linux),
// which are looked up among the module's exports; everything else answers as a plug-in library
// that has nothing more to register.

namespace {
using AcfResult = int32_t;
constexpr AcfResult kAcfOk = 0;
constexpr AcfResult kAcfNotImplemented = static_cast<AcfResult>(0x80004001u);
constexpr AcfResult kAcfUnexpected = static_cast<AcfResult>(0x8000FFFFu);
constexpr uint64_t kAcfSdkVersion = 0x0002000300000000ull;

// An export of the module that holds this code, or null.
void* ownExport(const char* name)
{
#ifdef _WIN32
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&ownExport), &module))
        return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(module, name));
#else
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void*>(&ownExport), &info) || !info.dli_fname)
        return nullptr;
    void* module = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!module)
        return nullptr;
    void* symbol = dlsym(module, name);
    dlclose(module);
    return symbol;
#endif
}

bool startModule()
{
#ifdef _WIN32
    auto entry = reinterpret_cast<bool (*)()>(ownExport("InitDll"));
    return entry && entry();
#else
    auto entry = reinterpret_cast<bool (*)(void*)>(ownExport("ModuleEntry"));
    return entry && entry(nullptr);
#endif
}

bool stopModule()
{
    auto exit = reinterpret_cast<bool (*)()>(ownExport(
#ifdef _WIN32
        "ExitDll"
#else
        "ModuleExit"
#endif
        ));
    return exit && exit();
}

AcfResult nothingToRegister(void** result)
{
    if (result)
        *result = nullptr;
    return kAcfNotImplemented;
}
} // namespace

extern "C" {
SMTG_EXPORT_SYMBOL AcfResult ACFRegisterPlugin(void*, void** pluginDefinition)
{
    return nothingToRegister(pluginDefinition);
}

SMTG_EXPORT_SYMBOL AcfResult ACFRegisterComponent(void*, uint32_t, void** componentDefinition)
{
    return nothingToRegister(componentDefinition);
}

SMTG_EXPORT_SYMBOL AcfResult ACFGetClassFactory(void*, const void*, const void*, void** factory)
{
    return nothingToRegister(factory);
}

SMTG_EXPORT_SYMBOL AcfResult ACFCanUnloadNow(void*)
{
    return kAcfOk;
}

SMTG_EXPORT_SYMBOL AcfResult ACFStartup(void*)
{
    return startModule() ? kAcfOk : kAcfUnexpected;
}

SMTG_EXPORT_SYMBOL AcfResult ACFShutdown(void*)
{
    return stopModule() ? kAcfOk : kAcfUnexpected;
}

SMTG_EXPORT_SYMBOL AcfResult ACFGetSDKVersion(uint64_t* version)
{
    if (!version)
        return kAcfUnexpected;
    *version = kAcfSdkVersion;
    return kAcfOk;
}
}
