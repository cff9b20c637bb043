/*
 * Checks how a class id is built from a product's identifier and name, what the module's factory
 * reports, and how the module counts loads and unloads. The class id test needs no module; the
 * others load one and call its exports. The factory test builds its expected id with the function
 * checked in the first test, so if both fail, start there.
 */
#include "core/entry/PluginClassId.h"
#include "tests/host/TestFactory.h"
#include "tests/host/TestModule.h"

#include "pluginterfaces/base/ipluginbase.h"

#include <gtest/gtest.h>

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

using namespace Steinberg;
using TarnTest::TestFactory;
using TarnTest::TestModule;

namespace {
void* findExport(const TestModule& module, const char* name)
{
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module.getHandle()), name));
#else
    return dlsym(module.getHandle(), name);
#endif
}

// Calls the loaded module's GetPluginFactory once more.
IPluginFactory* askForFactory(const TestModule& module)
{
    // Every successful call hands out a further reference, which the caller has to release.
    auto entry = reinterpret_cast<IPluginFactory*(PLUGIN_API*)()>(findExport(module, "GetPluginFactory"));
    return entry ? entry() : nullptr;
}

#ifdef _WIN32
const char* const kEnterName = "InitDll";
const char* const kExitName = "ExitDll";
using EnterFunction = bool (*)();
// The entry function takes no argument here but needs the module handle on the other platform.
// This wrapper hides the difference, so the test can pass the handle in both cases.
bool enter(void* entry, void*)
{
    return reinterpret_cast<EnterFunction>(entry)();
}
#else
const char* const kEnterName = "ModuleEntry";
const char* const kExitName = "ModuleExit";
using EnterFunction = bool (*)(void*);
bool enter(void* entry, void* handle)
{
    return reinterpret_cast<EnterFunction>(entry)(handle);
}
#endif
} // namespace

TEST(PluginClassId, SpellsVstTheVst2IdentifierAndTheLowerCaseName)
{
    struct Case
    {
        int32 vst2Id;
        const char* name;
        const char* digits;
    };
    // An id is 16 bytes in hex: "VST" (56 53 54), the four identifier letters with their case
    // kept, then up to nine letters of the name in lower case. "OSKEL VANTOR" is cut after "oskel
    // van", and a shorter name is filled up with zeros.
    const Case cases[] = {
        {'OsVt', "OSKEL VANTOR", "5653544F7356746F736B656C2076616E"},
        {'OsHk', "OSKEL HALVORSK", "5653544F73486B6F736B656C2068616C"},
        {'AbCd', "Ab", "56535441624364616200000000000000"},
        {'Zzzz', "", "5653545A7A7A7A000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TarnLib::makePluginClassIdString(c.vst2Id, c.name), c.digits) << c.name;
}

TEST(PluginFactory, OneFactoryWithOneAudioModuleClass)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    IPluginFactory* first = module.getFactory();
    IPluginFactory* second = askForFactory(module);
    // Asking again must return the same object and not a second factory.
    EXPECT_EQ(second, first);

    PFactoryInfo factoryInfo {};
    ASSERT_EQ(first->getFactoryInfo(&factoryInfo), kResultOk);
    EXPECT_STREQ(factoryInfo.vendor, "Orvale");
    EXPECT_EQ(factoryInfo.flags, PFactoryInfo::kUnicode);
    // Only the first seven characters are compared, so the address itself may change.
    EXPECT_EQ(std::strncmp(factoryInfo.email, "mailto:", 7), 0);

    TestFactory factory(first);
    // The class at index 0 is read next, so a wrong count ends the test first.
    ASSERT_EQ(factory.countClasses(), 1);
    PClassInfo2 info {};
    ASSERT_EQ(factory.getClassInfo2(0, info), kResultOk);
    EXPECT_EQ(info.cardinality, PClassInfo::kManyInstances);
    EXPECT_STREQ(info.category, "Audio Module Class");
    EXPECT_STREQ(info.name, "OSKEL TESTFX");
    EXPECT_EQ(info.classFlags, 0u);
    EXPECT_STREQ(info.vendor, "");
    EXPECT_STREQ(info.version, "0.1.0.0");
    EXPECT_STREQ(info.sdkVersion, "VST 3.7.1");
    // The expected text is parsed into a FUID so that both sides are compared as ids and not as
    // strings.
    FUID expected;
    expected.fromString(TarnLib::makePluginClassIdString('OsTx', "OSKEL TESTFX").c_str());
    EXPECT_TRUE(FUID::fromTUID(info.cid) == expected);
    EXPECT_EQ(second->release(), 1u); // the module's first caller still holds it
}

TEST(ModuleEntry, CountsLoadsAndRefusesAnExitWithoutLoad)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    void* entry = findExport(module, kEnterName);
    auto exit = reinterpret_cast<bool (*)()>(findExport(module, kExitName));
    // Both exports are needed from here on, and calling a missing one would crash the test
    // program.
    ASSERT_TRUE(entry && exit);
    // The load count starts at 1 from TestModule. It then runs 2, 1, 0, is refused at 0, and ends
    // at 1 again.
    EXPECT_TRUE(enter(entry, module.getHandle())); // a second load
    EXPECT_TRUE(exit());                           // back to the test host's load
    EXPECT_TRUE(exit());                           // the last unload runs the shut-down
    EXPECT_FALSE(exit());                          // nothing left to unload
    EXPECT_TRUE(enter(entry, module.getHandle())); // balance the test host's own unload
}
