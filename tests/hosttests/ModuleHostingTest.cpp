/*
 * Loads the test plug-in module and checks the helpers that stand in for a host: loader, factory,
 * effect, host context, component handler, run loop and failing stream. The tests that run an
 * effect share one path: the module is loaded, its factory creates the effect, and the host
 * context goes into the effect's initialize. The effect is declared after the module and context
 * it depends on, so it is destroyed before them. Inner scopes end it early where reference counts
 * are read afterwards; a count of 1 then means that nothing but the test still holds the object.
 */
#include "tests/host/FailingStream.h"
#include "tests/host/RecordingComponentHandler.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestFactory.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"

#ifndef _WIN32
#include "tests/host/TestRunLoop.h"
#endif

#include "base/source/fstring.h"
#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

TEST(TestModule, ConvertsAbsolutePathsForTheLoader)
{
#ifdef _WIN32
    // A rooted path moves to the Z: drive with its slashes turned round, while a path that already
    // has a drive letter stays as it is.
    EXPECT_EQ(TestModule::nativePath("/work/b c/x.vst3"), "Z:\\work\\b c\\x.vst3");
    EXPECT_EQ(TestModule::nativePath("C:\\x.vst3"), "C:\\x.vst3");
#else
    EXPECT_EQ(TestModule::nativePath("/work/b c/x.so"), "/work/b c/x.so");
#endif
}

TEST(TestModule, ReportsAMissingFileOrMissingEntryPointsAsAFailedLoad)
{
    // The first path names no file at all; the second is a real library that lacks the plug-in
    // entry points. Both must leave the module in the same empty state, and a new TestModule for
    // each path keeps the first failure from hiding the second.
    for (const char* path : {"/nonexistent/OSKEL NOTHING.so", NO_ENTRY_PATH}) {
        TestModule module;
        EXPECT_FALSE(module.load(path)) << path;
        EXPECT_FALSE(module.isLoaded());
        EXPECT_EQ(module.getFactory(), nullptr);
        EXPECT_EQ(module.getHandle(), nullptr);
        EXPECT_NE(module.errorMessage().find(path), std::string::npos) << module.errorMessage();
    }
}

TEST(TestModule, LoadsUnloadsAndReloadsAModule)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    EXPECT_TRUE(module.errorMessage().empty());
    module.unload();
    EXPECT_FALSE(module.isLoaded());
    ASSERT_TRUE(module.load(MODULE_PATH)) << module.errorMessage();
    EXPECT_NE(module.getFactory(), nullptr);
}

TEST(TestFactory, ListsTheModulesOneAudioEffectClassInEveryVersion)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TestFactory factory(module.getFactory());
    ASSERT_EQ(factory.countClasses(), 1);
    PFactoryInfo factoryInfo {};
    ASSERT_EQ(factory.getFactoryInfo(factoryInfo), kResultOk);
    EXPECT_STREQ(factoryInfo.vendor, "Orvale");

    PClassInfo info {};
    ASSERT_EQ(factory.getClassInfo(0, info), kResultOk);
    EXPECT_STREQ(info.category, kVstAudioEffectClass);
    EXPECT_STREQ(info.name, "OSKEL TESTFX");
    PClassInfo2 info2 {};
    ASSERT_EQ(factory.getClassInfo2(0, info2), kResultOk);
    EXPECT_STREQ(info2.subCategories, "Fx|Dynamics");
    // The class ID is raw bytes that may contain zeros, so it is compared with memcmp over its
    // full size and not as a string.
    EXPECT_EQ(std::memcmp(info2.cid, info.cid, sizeof(TUID)), 0);
    PClassInfoW infoW {};
    // The wide-character entry is checked only if the factory supplies it; a factory that does not
    // answer this call still passes.
    if (factory.getClassInfoW(0, infoW) == kResultOk) {
        String name(infoW.name);
        name.toMultiByte(kCP_Utf8);
        EXPECT_STREQ(name.text8(), "OSKEL TESTFX");
    }

    EXPECT_EQ(factory.findClass(kVstAudioEffectClass), 0);
    // The module has no separate controller class, so the search gives -1: the single audio effect
    // object is its own controller.
    EXPECT_EQ(factory.findClass("Component Controller Class"), -1);
    TUID classId {};
    ASSERT_TRUE(factory.findAudioEffect(classId));
    EXPECT_EQ(std::memcmp(classId, info.cid, sizeof(TUID)), 0);
}

TEST(TestEffect, CreatesOneObjectAnsweringComponentProcessorAndController)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TestHostContext context;
    TestEffect effect(module.getFactory());
    ASSERT_TRUE(effect.isValid());
    // Under COM identity rules, asking any interface of one object for FUnknown gives the same
    // pointer. Equal pointers therefore prove that component and controller are one object, not
    // two connected ones.
    EXPECT_EQ(effect.query<FUnknown>().get(), FUnknownPtr<FUnknown>(effect.getController()).get());

    ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
    // A repeated initialize, like the repeated terminate below, must answer kResultFalse and not
    // kResultOk, so unbalanced calls show up in the result.
    EXPECT_EQ(effect.initialize(context.getUnknown()), kResultFalse);
    EXPECT_EQ(effect.getComponent()->getBusCount(kAudio, kInput), 2);
    EXPECT_EQ(effect.getComponent()->getBusCount(kAudio, kOutput), 1);
    ParameterInfo first {};
    ASSERT_EQ(effect.getController()->getParameterInfo(0, first), kResultOk);
    EXPECT_EQ(first.id, ParamID('MByp'));
    EXPECT_EQ(effect.terminate(), kResultOk);
    EXPECT_EQ(effect.terminate(), kResultFalse);

    const TUID unknownClass = {};
    EXPECT_FALSE(TestEffect(module.getFactory(), unknownClass).isValid());
    EXPECT_FALSE(TestEffect(nullptr).isValid());
}

TEST(TestHostContext, IsReleasedAsOftenAsTheEffectTookItUnderEveryWrapperIdentity)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    // Each wrapper identity may lead the effect to query the context differently, so each gets a
    // new context whose count starts afresh.
    for (auto wrapper : {TestHostContext::Wrapper::kNone, TestHostContext::Wrapper::kVst2,
                         TestHostContext::Wrapper::kAu, TestHostContext::Wrapper::kAax}) {
        TestHostContext context;
        context.setWrapper(wrapper);
        {
            TestEffect effect(module.getFactory());
            ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
        }
        EXPECT_EQ(context.referenceCount(), 1u);
    }
}

TEST(RecordingComponentHandler, IsHeldByTheControllerUntilReplaced)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    RecordingComponentHandler handler;
    {
        TestHostContext context;
        TestEffect effect(module.getFactory());
        ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
        ASSERT_EQ(effect.getController()->setComponentHandler(&handler), kResultOk);
        // More than the test's own reference shows that the controller keeps the handler. The
        // handler is declared outside the scope so that it outlives the effect holding it.
        EXPECT_GT(handler.referenceCount(), 1u);
        effect.getController()->setComponentHandler(nullptr);
    }
    EXPECT_EQ(handler.referenceCount(), 1u);
}

#ifndef _WIN32
TEST(TestRunLoop, CarriesTheEffectsTimersWhileItIsInitialised)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TestRunLoop loop;
    TestHostContext context;
    context.setRunLoop(&loop);
    {
        TestEffect effect(module.getFactory());
        ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
        // The count must go back to 0 through terminate alone, while the effect object still
        // exists; a timer left behind could call into an effect that has been shut down.
        EXPECT_EQ(loop.timerCount(), 1);
        loop.advance(100);
        EXPECT_EQ(effect.terminate(), kResultOk);
        EXPECT_EQ(loop.timerCount(), 0);
    }
    EXPECT_EQ(loop.referenceCount(), 1u);
    EXPECT_EQ(context.referenceCount(), 1u);
}
#endif

TEST(FailingStream, MakesStateReadsAndWritesFailPartWay)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TestHostContext context;
    TestEffect effect(module.getFactory());
    ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
    ASSERT_EQ(effect.getController()->setParamNormalized('Gain', 0.75), kResultOk);

    IPtr<MemoryStream> saved = owned(new MemoryStream);
    ASSERT_EQ(effect.getComponent()->getState(saved), kResultOk);
    // The saved state needs more than the 20 bytes this stream accepts, so getState has to notice
    // the failed write and report it.
    IPtr<FailingStream> shortWrite = owned(new FailingStream(20));
    EXPECT_EQ(effect.getComponent()->getState(shortWrite), kResultFalse);

    // Moves the gain away from the saved 0.75, so the later checks can tell an untouched value
    // from a restored one.
    ASSERT_EQ(effect.getController()->setParamNormalized('Gain', 0.25), kResultOk);
    IPtr<FailingStream> shortRead = owned(new FailingStream(saved->getData(), int32(saved->getSize()), 12));
    EXPECT_EQ(effect.getComponent()->setState(shortRead), kResultFalse);
    // The read broke off part way, and the gain still has its old value: a failed setState must
    // not apply half a state. Both 0.25 and 0.75 are exact in binary, so plain equality works.
    EXPECT_EQ(effect.getController()->getParamNormalized('Gain'), 0.25);
    // The same bytes with a limit of 1048576 load completely, which shows that the limit, not the
    // data or the stream type, caused the failure above.
    IPtr<FailingStream> fullRead = owned(new FailingStream(saved->getData(), int32(saved->getSize()), 1 << 20));
    EXPECT_EQ(effect.getComponent()->setState(fullRead), kResultOk);
    EXPECT_EQ(effect.getController()->getParamNormalized('Gain'), 0.75);
}

} // namespace
