/*
 * Runs the effect against a test host context to check what it takes from its surroundings: the
 * plug-in format, the host name in the about text, and timer ticks. The fixture holds both
 * objects; start chooses the wrapper that the context reports and initializes the effect with it.
 * TearDown ends and releases the effect while the context, a member destroyed later, still exists.
 */
#include "tests/host/TestHostContext.h"
#include "tests/testproduct/TestFxEffect.h"

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnTest::TestFxEffect;
using TarnTest::TestHostContext;

namespace {

struct HostFixture : ::testing::Test
{
    void TearDown() override
    {
        effect->terminate();
        effect->release();
    }
    void start(TestHostContext::Wrapper wrapper)
    {
        context.setWrapper(wrapper);
        ASSERT_EQ(effect->initialize(context.getUnknown()), kResultOk);
    }
    TestHostContext context;
    TestFxEffect* effect = new TestFxEffect();
};

} // namespace

TEST_F(HostFixture, WrapperTypeFollowsTheHostContext)
{
    EXPECT_EQ(effect->getWrapperType(), TarnLib::kUnknown);
    const std::pair<TestHostContext::Wrapper, int32> cases[] = {{TestHostContext::Wrapper::kNone, TarnLib::kVst3},
                                                                {TestHostContext::Wrapper::kVst2, TarnLib::kVst2},
                                                                {TestHostContext::Wrapper::kAu, TarnLib::kAu},
                                                                {TestHostContext::Wrapper::kAax, TarnLib::kAax}};
    start(TestHostContext::Wrapper::kNone);
    // Counted after initialize, so references held since then are included. A format query that
    // kept an interface of the context would raise the count.
    const uint32 references = context.referenceCount();
    for (const auto& [wrapper, expected] : cases) {
        // The wrapper changes after initialize, so the effect has to ask the context on each call;
        // a format remembered from initialize would fail here.
        context.setWrapper(wrapper);
        EXPECT_EQ(effect->getWrapperType(), expected);
        EXPECT_EQ(context.referenceCount(), references);
    }
}

TEST_F(HostFixture, AboutTextNamesProductHostFormatBusesAndSetup)
{
    start(TestHostContext::Wrapper::kNone);
    ProcessSetup setup {kRealtime, kSample32, 512, 48000.0};
    effect->setupProcessing(setup);
    const std::string text = effect->aboutText();
    const std::string expectedStart = "OSKEL TESTFX v0.1.0 (64 bits)\n";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    const std::string expectedRest = "\n\nHost: Oskel Test Host\nFormat: VST3\n\nBus Config: 2-2\nSamplerate: 48000Hz\n"
                                     "Blocksize: 512\n\nVST is a trademark of Steinberg Media Technologies GmbH,\n"
                                     "registered in Europe and other countries.";
    // Guards the unsigned subtraction below, which would wrap around for a shorter text. Only the
    // beginning and the end are compared; what stands between them is left open.
    ASSERT_GE(text.size(), expectedRest.size());
    EXPECT_EQ(text.substr(text.size() - expectedRest.size()), expectedRest);
    EXPECT_EQ(text.back(), '.');
}

TEST_F(HostFixture, AboutTextWithoutHostNameOrContext)
{
    context.setNameFails(true);
    start(TestHostContext::Wrapper::kAax);
    std::string text = effect->aboutText();
    EXPECT_EQ(text.find("Host: "), std::string::npos);
    // Without a name the whole host line is dropped. As setupProcessing was not called, the text
    // shows the initial 44100 Hz and 1024 samples.
    EXPECT_NE(text.find("\n\nFormat: AAX\n\nBus Config: 2-2\nSamplerate: 44100Hz\nBlocksize: 1024\n"),
              std::string::npos);

    // Never initialized, this effect has neither context nor buses: hence the unknown format and
    // 0-0.
    auto* bare = new TestFxEffect();
    text = bare->aboutText();
    EXPECT_NE(text.find("\n\nFormat: Unknown\n\nBus Config: 0-0\n"), std::string::npos);
    bare->release();
}

TEST_F(HostFixture, AboutAndHelpChecksShowNothing)
{
    start(TestHostContext::Wrapper::kNone);
    // The argument true asks only whether the box is available, so no window opens.
    EXPECT_EQ(effect->openAboutBox(true), kResultTrue);
    EXPECT_EQ(effect->openHelp(true), kResultTrue);
}

#ifndef _WIN32
TEST_F(HostFixture, TimerTicksEveryFiveMillisecondsUntilTerminate)
{
    start(TestHostContext::Wrapper::kNone);
    // Time is advanced by hand: 50 ms in steps of 5 ms make 10 ticks.
    Steinberg::TimerPump::instance().advance(50);
    EXPECT_EQ(effect->timerTicks, 10);
    effect->terminate();
    Steinberg::TimerPump::instance().advance(50);
    EXPECT_EQ(effect->timerTicks, 10);
    // Initializing again restarts the timer while the counter keeps its 10. In 12 ms, ticks fall
    // at 5 and 10 ms, which makes 12.
    ASSERT_EQ(effect->initialize(context.getUnknown()), kResultOk);
    Steinberg::TimerPump::instance().advance(12);
    EXPECT_EQ(effect->timerTicks, 12);
}
#endif
