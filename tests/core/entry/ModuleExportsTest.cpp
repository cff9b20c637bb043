/*
 * Loads the built module, looks up its entry points by their plain names and calls the ACF ones
 * through function pointers. The pointers belong to the loaded module, so they are used only while
 * the TestModule object is in scope.
 */
#include "tests/host/TestModule.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {
// Gives null on either platform when the module does not export the name.
void* findExport(void* handle, const char* name)
{
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
#else
    return dlsym(handle, name);
#endif
}
} // namespace

TEST(ModuleExports, EveryEntryFamilyIsExported)
{
    TarnTest::TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    for (const char* name : {"GetPluginFactory", "VSTPluginMain", "MAIN", "ACFRegisterPlugin", "ACFRegisterComponent",
                             "ACFGetClassFactory", "ACFCanUnloadNow", "ACFStartup", "ACFShutdown", "ACFGetSDKVersion"})
        EXPECT_NE(findExport(module.getHandle(), name), nullptr) << name;
}

TEST(ModuleExports, AcfStartupAndShutdownRunTheModuleEntry)
{
    TarnTest::TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    using AcfProc = int32_t (*)(void*);
    auto startup = reinterpret_cast<AcfProc>(findExport(module.getHandle(), "ACFStartup"));
    auto shutdown = reinterpret_cast<AcfProc>(findExport(module.getHandle(), "ACFShutdown"));
    auto canUnload = reinterpret_cast<AcfProc>(findExport(module.getHandle(), "ACFCanUnloadNow"));
    // A null pointer must stop the test here, before any of the three is called.
    ASSERT_TRUE(startup && shutdown && canUnload);
    EXPECT_EQ(startup(nullptr), 0);
    EXPECT_EQ(shutdown(nullptr), 0);
    EXPECT_EQ(canUnload(nullptr), 0);
    using RegisterProc = int32_t (*)(void*, void**);
    auto registerPlugin = reinterpret_cast<RegisterProc>(findExport(module.getHandle(), "ACFRegisterPlugin"));
    // The variable starts with its own address, a value that is surely not null, so the null found
    // afterwards proves that the failing call cleared it.
    void* definition = &definition;
    EXPECT_NE(registerPlugin(nullptr, &definition), 0);
    EXPECT_EQ(definition, nullptr);
}
