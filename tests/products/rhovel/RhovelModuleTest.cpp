#include "tests/host/TestEffect.h"
#include "tests/host/TestFactory.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

// The class identifier spells VST, 'OsRv' and "oskel rho"; the effect has one main input and one
// main output bus and no sidechain.
TEST(RhovelModule, ClassIdentifierAndBuses)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TUID classId {};
    ASSERT_TRUE(TestFactory(module.getFactory()).findAudioEffect(classId));
    FUID expected;
    ASSERT_TRUE(expected.fromString("5653544F7352766F736B656C2072686F"));
    EXPECT_TRUE(FUID::fromTUID(classId) == expected);

    TestHostContext context;
    TestEffect effect(module.getFactory(), classId);
    ASSERT_TRUE(effect.isValid());
    ASSERT_EQ(effect.initialize(static_cast<IHostApplication*>(&context)), kResultOk);
    EXPECT_EQ(effect.getComponent()->getBusCount(kAudio, kInput), 1);
    EXPECT_EQ(effect.getComponent()->getBusCount(kAudio, kOutput), 1);
}

} // namespace
