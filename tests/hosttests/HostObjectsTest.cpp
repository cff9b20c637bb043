/*
 * Drives the test host's own objects directly, without loading a plug-in, and checks both their
 * normal answers and their refusals. The tests share no state: each builds the objects it needs
 * and drops them at its end. The run loop part is compiled only outside Windows; there a handler
 * logs its name with the loop's clock, so one comparison covers both the order and the time of the
 * ticks.
 */
#include "tests/host/AudioBlock.h"
#include "tests/host/FailingStream.h"
#include "tests/host/RecordingComponentHandler.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestParameterChanges.h"

#ifndef _WIN32
#include "tests/host/TestRunLoop.h"
#endif

#include "base/source/fstring.h"
#include "pluginterfaces/vst/ivstmessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

// Returns the context's name as UTF-8 and passes getName's own result out through `result`, so a
// caller can check either one.
std::string hostName(TestHostContext& context, tresult& result)
{
    // Zeroed, so the conversion below reads an empty string if getName writes nothing.
    String128 name {};
    result = context.getName(name);
    String text(name);
    text.toMultiByte(kCP_Utf8);
    return text.text8();
}

TEST(TestHostContext, AnswersItsNameUnlessToldToFail)
{
    TestHostContext context;
    tresult result = kResultFalse;
    EXPECT_EQ(hostName(context, result), "Oskel Test Host");
    EXPECT_EQ(result, kResultOk);
    // The umlaut takes two bytes in UTF-8 but one UTF-16 unit, so this also checks the conversion
    // both ways.
    context.setName("Sänger Host");
    EXPECT_EQ(hostName(context, result), "Sänger Host");
    context.setNameFails(true);
    hostName(context, result);
    EXPECT_EQ(result, kResultFalse);
}

TEST(TestHostContext, AnswersOnlyTheChosenWrapperIdentityAndCountsReferences)
{
    const struct
    {
        TestHostContext::Wrapper wrapper;
        bool vst2, au, aax;
    } cases[] = {{TestHostContext::Wrapper::kNone, false, false, false},
                 {TestHostContext::Wrapper::kVst2, true, false, false},
                 {TestHostContext::Wrapper::kAu, false, true, false},
                 {TestHostContext::Wrapper::kAax, false, false, true}};
    for (const auto& c : cases) {
        // A fresh context per case, so its reference count starts at 1 each time.
        TestHostContext context;
        context.setWrapper(c.wrapper);
        // Gives back the reference a successful query hands out; without the release the count
        // checked below would grow with each answer.
        const auto answers = [&context](const TUID iid) {
            void* obj = nullptr;
            const bool answered = context.queryInterface(iid, &obj) == kResultOk && obj;
            if (answered)
                static_cast<FUnknown*>(obj)->release();
            return answered;
        };
        EXPECT_EQ(answers(IVst3ToVst2Wrapper::iid), c.vst2);
        EXPECT_EQ(answers(IVst3ToAUWrapper::iid), c.au);
        EXPECT_EQ(answers(IVst3ToAAXWrapper::iid), c.aax);
        EXPECT_TRUE(answers(IHostApplication::iid));
        // Only the initial reference is left, so the four queries above were balanced.
        EXPECT_EQ(context.referenceCount(), 1u);

        void* obj = nullptr;
        ASSERT_EQ(context.queryInterface(IHostApplication::iid, &obj), kResultOk);
        EXPECT_EQ(context.referenceCount(), 2u);
        static_cast<IHostApplication*>(obj)->release();
        EXPECT_EQ(context.referenceCount(), 1u);
    }
}

TEST(TestHostContext, CreatesHostMessagesAndNothingElse)
{
    TestHostContext context;
    TUID messageIid;
    IMessage::iid.toTUID(messageIid);
    void* obj = nullptr;
    ASSERT_EQ(context.createInstance(messageIid, messageIid, &obj), kResultOk);
    // `owned` takes over the reference from createInstance without adding one, so the message is
    // released once, at the end of the test.
    IPtr<IMessage> message = owned(static_cast<IMessage*>(obj));
    message->setMessageID("Ping");
    EXPECT_STREQ(message->getMessageID(), "Ping");
    TUID handlerIid;
    IComponentHandler::iid.toTUID(handlerIid);
    // `obj` still holds the message's address here, so the null check below shows that a refused
    // request clears it.
    EXPECT_EQ(context.createInstance(handlerIid, handlerIid, &obj), kResultFalse);
    EXPECT_EQ(obj, nullptr);
}

#ifndef _WIN32
// Records the clock of the run loop at every tick, and may act inside the tick.
class RecordingTimerHandler : public Linux::ITimerHandler
{
public:
    RecordingTimerHandler(TestRunLoop& loop, std::vector<std::pair<int, uint64>>& log, int name)
    : loop(loop), log(log), name(name)
    {}
    void PLUGIN_API onTimer() SMTG_OVERRIDE
    {
        // Logged before `inTick` runs, so a tick that unregisters its handler is still recorded.
        // advance sets the clock to the deadline before the call, so now() is the due time and not
        // the end of the advance.
        log.emplace_back(name, loop.now());
        if (inTick)
            inTick();
    }
    tresult PLUGIN_API queryInterface(const TUID, void** obj) SMTG_OVERRIDE
    {
        *obj = nullptr;
        return kNoInterface;
    }
    // The handlers live on the test's stack, so the counts are constant and release deletes
    // nothing.
    uint32 PLUGIN_API addRef() SMTG_OVERRIDE { return 1; }
    uint32 PLUGIN_API release() SMTG_OVERRIDE { return 1; }

    // May be empty; onTimer checks it before the call.
    std::function<void()> inTick;

private:
    TestRunLoop& loop;
    std::vector<std::pair<int, uint64>>& log;
    int name;
};

TEST(TestRunLoop, FiresEachTimerOncePerElapsedIntervalInDeadlineOrder)
{
    TestRunLoop loop;
    std::vector<std::pair<int, uint64>> log;
    RecordingTimerHandler fast(loop, log, 5), slow(loop, log, 7);
    ASSERT_EQ(loop.registerTimer(&fast, 5), kResultOk);
    ASSERT_EQ(loop.registerTimer(&slow, 7), kResultOk);
    // The clock reaches 4, one short of the first deadline at 5.
    loop.advance(4);
    EXPECT_TRUE(log.empty());
    // From 4 to 15: the fast timer is due at 5, 10 and 15, the slow one at 7 and 14. A deadline
    // equal to the end of the advance still fires.
    loop.advance(11);
    const std::vector<std::pair<int, uint64>> expected {{5, 5}, {7, 7}, {5, 10}, {7, 14}, {5, 15}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(loop.now(), 15u);

    EXPECT_EQ(loop.unregisterTimer(&fast), kResultOk);
    EXPECT_EQ(loop.unregisterTimer(&fast), kResultFalse);
    log.clear();
    // From 15 to 22: the slow timer's next deadline is 14 + 7 = 21. The fast one would have been
    // due at 20, so its absence shows that it is gone.
    loop.advance(7);
    EXPECT_EQ(log, (std::vector<std::pair<int, uint64>> {{7, 21}}));
}

TEST(TestRunLoop, LetsAHandlerUnregisterItselfAndRejectsZeroIntervals)
{
    TestRunLoop loop;
    std::vector<std::pair<int, uint64>> log;
    RecordingTimerHandler handler(loop, log, 1);
    // Erases the timer's entry while advance is calling it. That works because advance has already
    // moved the deadline on and searches the timers afresh after the call.
    handler.inTick = [&] { loop.unregisterTimer(&handler); };
    ASSERT_EQ(loop.registerTimer(&handler, 5), kResultOk);
    // Long enough for ten ticks of 5, but the first one removes the timer.
    loop.advance(50);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(loop.timerCount(), 0);
    EXPECT_EQ(loop.registerTimer(&handler, 0), kInvalidArgument);
    EXPECT_EQ(loop.registerTimer(nullptr, 5), kInvalidArgument);
}
#endif

TEST(RecordingComponentHandler, RecordsCallsInOrder)
{
    RecordingComponentHandler handler;
    handler.beginEdit('Gain');
    handler.performEdit('Gain', 0.25);
    handler.endEdit('Gain');
    handler.restartComponent(kParamValuesChanged);
    using Kind = RecordingComponentHandler::Kind;
    // Fields that a call does not carry are expected to be zero.
    const std::vector<RecordingComponentHandler::Call> expected {
        {Kind::kBeginEdit, 'Gain', 0.0, 0},
        {Kind::kPerformEdit, 'Gain', 0.25, 0},
        {Kind::kEndEdit, 'Gain', 0.0, 0},
        {Kind::kRestartComponent, 0, 0.0, kParamValuesChanged}};
    EXPECT_EQ(handler.getCalls(), expected);
    EXPECT_EQ(handler.count(Kind::kPerformEdit), 1);
    handler.clear();
    EXPECT_TRUE(handler.getCalls().empty());
}

TEST(TestParameterChanges, KeepsOneQueuePerParameterWithItsPointsInOrder)
{
    TestParameterChanges changes;
    changes.addPoint('Gain', 0, 0.2);
    changes.addPoint('Mode', 3, 1.0);
    // Goes to the existing first queue, so two queues remain and 'Gain' holds two points.
    changes.addPoint('Gain', 8, 0.9);
    ASSERT_EQ(changes.getParameterCount(), 2);
    // Starts at -1, so the 1 expected below must have been written by addParameterData.
    int32 index = -1;
    EXPECT_EQ(changes.addParameterData('Mode', index), changes.getParameterData(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(changes.getParameterData(2), nullptr);
    EXPECT_EQ(changes.getParameterData(-1), nullptr);

    IParamValueQueue* gain = changes.getParameterData(0);
    ASSERT_EQ(gain->getPointCount(), 2);
    int32 offset = 0;
    ParamValue value = 0.0;
    ASSERT_EQ(gain->getPoint(1, offset, value), kResultOk);
    EXPECT_EQ(offset, 8);
    EXPECT_EQ(value, 0.9);
    EXPECT_EQ(gain->getPoint(2, offset, value), kResultFalse);
    EXPECT_TRUE(changes.lastValue('Gain', value));
    EXPECT_EQ(value, 0.9);
    // No queue exists for this id, so findQueue gives null and lastValue is false without touching
    // `value`.
    EXPECT_FALSE(changes.lastValue('Powr', value));
    changes.clear();
    EXPECT_EQ(changes.getParameterCount(), 0);
}

TEST(FailingStream, MovesBytesUpToItsLimitAndThenNothing)
{
    IPtr<FailingStream> stream = owned(new FailingStream(6));
    char bytes[4] = {1, 2, 3, 4};
    int32 moved = -1;
    EXPECT_EQ(stream->write(bytes, 4, &moved), kResultOk);
    EXPECT_EQ(moved, 4);
    // 4 + 4 would pass the limit of 6, so the whole write is refused; the two bytes that would
    // still fit are not moved.
    EXPECT_EQ(stream->write(bytes, 4, &moved), kResultFalse);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(stream->getSize(), 4);

    const char content[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    // Eight bytes of content but a limit of 4, so the refused read below comes from the limit and
    // not from the end of the data.
    IPtr<FailingStream> source = owned(new FailingStream(content, 8, 4));
    char read[4] = {};
    // A null count pointer is accepted; the bytes are checked instead.
    EXPECT_EQ(source->read(read, 4, nullptr), kResultOk);
    EXPECT_EQ(read[3], 6);
    EXPECT_EQ(source->read(read, 1, &moved), kResultFalse);
    EXPECT_EQ(source->getBytesMoved(), 4);
}

TEST(AudioBlock, HoldsBusesOfEitherSampleSizeAndSharesBuffersInPlace)
{
    for (int32 sampleSize : {kSample32, kSample64}) {
        for (bool inPlace : {false, true}) {
            // Two input buses with 2 and 1 channels, and one output bus with 2.
            AudioBlock block(sampleSize, 16, {2, 1}, {2}, inPlace);
            ASSERT_EQ(block.countInputs(), 2);
            ASSERT_EQ(block.countOutputs(), 1);
            EXPECT_EQ(block.input(1).numChannels, 1);
            // Both values are exact in 32-bit floats, so the equality checks hold for either
            // sample size.
            block.setInputChannel(0, 1, {0.5, -0.25});
            EXPECT_EQ(block.getInput(0, 1, 1), -0.25);
            EXPECT_EQ(block.getOutput(0, 1, 1), inPlace ? -0.25 : 0.0);
            // Compares the buffer addresses, since equal samples alone would not prove sharing.
            const bool shared = sampleSize == kSample32
                                    ? block.output(0).channelBuffers32[1] == block.input(0).channelBuffers32[1]
                                    : block.output(0).channelBuffers64[1] == block.input(0).channelBuffers64[1];
            EXPECT_EQ(shared, inPlace);
            // Non-zero flags first, so the 0 expected afterwards must come from clear.
            block.setInputSilence(0, 3);
            block.clear();
            EXPECT_EQ(block.getInput(0, 1, 0), 0.0);
            EXPECT_EQ(block.input(0).silenceFlags, 0u);
        }
    }
}

} // namespace
