/*
 * Checks the parameter side of the effect through a small test product: stepping, text entry,
 * reports to attached editors, the gain reduction meter and the processing setup. Each fixture
 * test works on its own initialised effect. Results are read from two recorders, the effect's
 * mappedIds list and the changes list of a RecordingView. Both only grow, so a test clears them
 * just before the step it judges.
 */
#include "tests/testproduct/TestFxEffect.h"

#include "editor/view/TarnView.h"

#include "pluginterfaces/vst/vstspeaker.h"
#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::TarnEffect;
using TarnTest::TestFxEffect;

namespace {

// An initialised test effect, released at the end of the test.
struct EffectFixture : ::testing::Test
{
    // If this assertion fails, GoogleTest skips the test body but still runs TearDown.
    void SetUp() override { ASSERT_EQ(effect->initialize(nullptr), kResultOk); }
    void TearDown() override
    {
        // terminate needs the live object, so it comes before release gives up the reference that
        // new created.
        effect->terminate();
        effect->release();
    }
    TestFxEffect* effect = new TestFxEffect();
};

// An editor that records the changes it is told of.
class RecordingView : public TarnLib::TarnView
{
public:
    // Reports are appended in call order and repeats are kept, so a test can check both the order
    // and the number of calls.
    explicit RecordingView(EditController* controller) : TarnView(controller) {}
    void parameterChanged(ParamID id, ParamValue value) override { changes.emplace_back(id, value); }
    // Sets the window pointer without opening a window. Tests pass their own address because any
    // non-null value will do: a view whose pointer stays null is not told of changes.
    void setParentWindow(void* window) { systemWindow = window; }
    std::vector<std::pair<ParamID, ParamValue>> changes;
};

// Reads the count without changing it: release returns what is left after its own decrement, which
// cancels the addRef. The caller must hold a reference of its own, or the object would be
// destroyed here.
uint32 refCountOf(FObject* object)
{
    object->addRef();
    return object->release();
}

} // namespace

TEST(TarnEffectQuantize, RoundsDownToTheStepBelow)
{
    struct Case
    {
        double value;
        int32 steps;
        double expected;
    };
    // The step number is value times steps, rounded down: 0.66 * 3 = 1.98 gives step 1, which is
    // 1/3. With 2/3 - 1e-9 the product is 2 - 3e-9, near enough to count as step 2, while 0.5 -
    // 1e-4 over two steps gives 0.9998 and falls to 0.
    const Case cases[] = {
        {0.66, 2, 0.5},                             // between two steps: the lower one
        {0.66, 3, 1.0 / 3.0}, {0.99999999, 3, 1.0}, // within 2^-23 below a step reaches it
        {0.7, 1, 0.0},        {1.0, 1, 1.0},        {0.0, 4, 0.0}, {2.0 / 3.0 - 1e-9, 3, 2.0 / 3.0},
        {0.5 - 1e-4, 2, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TarnEffect::quantize(c.value, c.steps), c.expected) << c.value << " steps " << c.steps;
    // NaN is unequal even to itself, so it cannot go into the table of equality checks. It has to
    // come back as NaN and not as some step.
    EXPECT_TRUE(std::isnan(TarnEffect::quantize(std::nan(""), 3)));
}

TEST_F(EffectFixture, MasterBypassIsParameterZeroAndQuantised)
{
    ParameterInfo info {};
    ASSERT_EQ(effect->getParameterInfo(0, info), kResultOk);
    EXPECT_EQ(info.id, ParamID('MByp'));
    // The whole flag word is compared, so an added flag fails the test as surely as a lost one.
    EXPECT_EQ(info.flags, 0x10009);
    EXPECT_EQ(info.stepCount, 1);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(info.title)), u"Master Bypass");

    // The call succeeds although 0.7 is not stored: with a single step every value clearly below
    // 1.0 becomes 0, so bypass stays off.
    EXPECT_EQ(effect->setParamNormalized('MByp', 0.7), kResultOk);
    EXPECT_EQ(effect->getParamNormalized('MByp'), 0.0);
    EXPECT_FALSE(effect->isBypassed());
    EXPECT_EQ(effect->setParamNormalized('MByp', 1.0), kResultOk);
    EXPECT_TRUE(effect->isBypassed());
}

TEST_F(EffectFixture, SteppedParameterStoresTheQuantisedValue)
{
    // Two steps allow 0, 0.5 and 1. The getter has to return the step and not the 0.66 that was
    // passed in.
    effect->setParamNormalized('Mode', 0.66);
    EXPECT_DOUBLE_EQ(effect->getParamNormalized('Mode'), 0.5);
    effect->setParamNormalized('Mode', 0.99999999);
    EXPECT_DOUBLE_EQ(effect->getParamNormalized('Mode'), 1.0);
}

// Host text entry: a number (with anything after it) is taken, any other text is refused and
// leaves the value as it was, on every platform; list parameters take their own texts only.
TEST_F(EffectFixture, ParameterTextsAreReadOnlyWhenTheyAreNumbersOrListEntries)
{
    // The Gain rows fit (number + 24) / 48: 12 gives 36 / 48 = 0.75, and .5e1 is 5, giving 29 /
    // 48. For 99 the result would exceed 1 and is limited to 1.0. Refused rows expect -1.0, the
    // value put in before the call.
    const struct
    {
        ParamID id;
        const char* text;
        tresult result;
        ParamValue value;
    } cases[] = {{'Gain', "12", kResultOk, 0.75},      {'Gain', "6 dB", kResultOk, 0.625},
                 {'Gain', "  -6", kResultOk, 0.375},   {'Gain', ".5e1", kResultOk, 0.6041666666666666},
                 {'Gain', "99", kResultOk, 1.0},       {'Gain', "loud", kResultFalse, -1.0},
                 {'Gain', "", kResultFalse, -1.0},     {'Gain', "dB 6", kResultFalse, -1.0},
                 {'Gain', "+", kResultFalse, -1.0},    {'Gain', ".", kResultFalse, -1.0},
                 {'Mode', "Warm", kResultOk, 0.5},     {'Mode', "1", kResultFalse, -1.0},
                 {'Mode', "Tepid", kResultFalse, -1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The array starts as all zeros, so the copied text is terminated without a further step.
        TChar text[128] = {};
        for (size_t i = 0; c.text[i]; ++i)
            text[i] = static_cast<TChar>(c.text[i]);
        // No normalised value is negative, so a -1.0 that survives proves that a refused text
        // wrote nothing.
        ParamValue value = -1.0;
        EXPECT_EQ(effect->getParamValueByString(c.id, text, value), c.result);
        EXPECT_NEAR(value, c.value, 1e-12);
    }
}

TEST_F(EffectFixture, EqualValueStoresNothingButIsStillMapped)
{
    auto* view = new RecordingView(effect);
    view->setParentWindow(this);
    effect->editorAttached(view);
    // The first call moves Gain to 0.25 and may reach both recorders. They are emptied afterwards
    // so that what follows comes from the second, equal call alone.
    effect->setParamNormalized('Gain', 0.25);
    view->changes.clear();
    effect->mappedIds.clear();

    EXPECT_EQ(effect->setParamNormalized('Gain', 0.25), kResultOk);
    EXPECT_TRUE(view->changes.empty());
    EXPECT_EQ(effect->mappedIds, std::vector<ParamID>({'Gain'}));
    // The effect holds a reference to an attached view, so it must let go as well before the
    // test's release can end the view's life.
    effect->editorRemoved(view);
    view->release();
}

TEST_F(EffectFixture, UnknownParameterFailsUnlessTheValueIsZero)
{
    EXPECT_EQ(effect->getParamNormalized('Nope'), 0.0);
    // An unknown id reads as 0.0, so setting it to zero asks for no change and succeeds. Any
    // change to it, such as 0.5, has nowhere to go and fails.
    EXPECT_EQ(effect->setParamNormalized('Nope', 0.5), kResultFalse);
    EXPECT_EQ(effect->setParamNormalized('Nope', 0.0), kResultOk);
}

TEST_F(EffectFixture, OnlyAttachedTarnViewsHearOfChangesAndNeverOfBypass)
{
    auto* attached = new RecordingView(effect);
    attached->setParentWindow(this);
    // This view gets no window, and the next one is a plain EditorView without parameterChanged.
    // The effect has to pass over both.
    auto* unparented = new RecordingView(effect);
    auto* plain = new EditorView(effect);
    effect->editorAttached(attached);
    effect->editorAttached(unparented);
    effect->editorAttached(plain);

    effect->setParamNormalized('Gain', 0.75);
    effect->setParamNormalized('Mode', 0.66);
    effect->setParamNormalized('MByp', 1.0);

    using Change = std::pair<ParamID, ParamValue>;
    // Mode is reported as the stored 0.5, not as the 0.66 that was set, and the bypass change is
    // missing from the list.
    EXPECT_EQ(attached->changes, std::vector<Change>({{'Gain', 0.75}, {'Mode', 0.5}}));
    EXPECT_TRUE(unparented->changes.empty());

    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (EditorView* view : {static_cast<EditorView*>(attached), static_cast<EditorView*>(unparented), plain}) {
        effect->editorRemoved(view);
        view->release();
    }
}

TEST_F(EffectFixture, ViewSetHoldsOneReferencePerView)
{
    auto* view = new RecordingView(effect);
    // Later counts are compared with this baseline, so the test does not depend on how many
    // references a new view starts with.
    const uint32 alone = refCountOf(view);
    effect->editorAttached(view);
    // Attaching the same view again must not add a reference, since a single editorRemoved has to
    // undo both calls.
    effect->editorAttached(view);
    EXPECT_EQ(refCountOf(view), alone + 1);
    auto* stranger = new RecordingView(effect);
    // Removing a view that was never attached must not touch the entry of another one.
    effect->editorRemoved(stranger);
    EXPECT_EQ(refCountOf(view), alone + 1);
    effect->editorRemoved(view);
    EXPECT_EQ(refCountOf(view), alone);
    view->release();
    stranger->release();
}

TEST_F(EffectFixture, CreateViewAnswersOnlyTheEditorName)
{
    // The name is compared with case, so "Editor" is refused, and a null name gets a null answer.
    EXPECT_EQ(effect->createView("Editor"), nullptr);
    EXPECT_EQ(effect->createView(nullptr), nullptr);
    IPlugView* editor = effect->createView("editor");
    ASSERT_NE(editor, nullptr);
    editor->release();
}

TEST_F(EffectFixture, KnobModeIsAlwaysLinear)
{
    // The request for circular knobs is accepted but has no effect. The mode is read through a
    // static function because it belongs to the class and not to one effect.
    EXPECT_EQ(effect->setKnobMode(kCircularMode), kResultOk);
    EXPECT_EQ(EditController::getHostKnobMode(), kLinearMode);
}

TEST_F(EffectFixture, GainReductionIsReportedInDecibels)
{
    // The effect reaches FUnknown through more than one base, so the cast names the one to start
    // the interface query from.
    FUnknownPtr<Presonus::IGainReductionInfo> report(static_cast<IAudioProcessor*>(effect));
    ASSERT_TRUE(report);
    // The report is 20 * log10(1 - meter): a meter of 0.9 leaves a gain of 0.1, which is -20 dB.
    const std::pair<double, double> cases[] = {{0.0, 0.0}, {0.5, -6.0205999}, {0.9, -20.0}};
    for (const auto& [meter, decibels] : cases) {
        effect->setParamNormalized('MtGR', meter);
        EXPECT_NEAR(report->getGainReductionValueInDb(), decibels, 1e-6) << meter;
    }
    // A full meter leaves a gain of 0, whose logarithm is minus infinity. This needs an exact
    // comparison, since the difference of two infinities is NaN and EXPECT_NEAR would fail.
    effect->setParamNormalized('MtGR', 1.0);
    EXPECT_EQ(report->getGainReductionValueInDb(), -INFINITY);
}

TEST_F(EffectFixture, ResyncMapsEveryWritableParameterExceptBypass)
{
    effect->mappedIds.clear();
    effect->resyncParameters();
    EXPECT_EQ(effect->mappedIds, std::vector<ParamID>({'Gain', 'Mode'}));
    effect->mappedIds.clear();
    ProcessSetup setup {kOffline, kSample64, 512, 96000.0};
    EXPECT_EQ(effect->setupProcessing(setup), kResultOk);
    EXPECT_TRUE(effect->isOffline());
    EXPECT_EQ(effect->getSampleRate(), 96000.0);
    EXPECT_EQ(effect->getMaxSamplesPerBlock(), 512);
    EXPECT_EQ(effect->mappedIds, std::vector<ParamID>({'Gain', 'Mode'}));
    EXPECT_EQ(effect->setActive(true), kResultOk);
    // The list was not cleared after setupProcessing, so its two ids and the two from activation
    // add up to four.
    EXPECT_EQ(effect->mappedIds.size(), 4u);
}

TEST_F(EffectFixture, SampleSizesAndUnsupportedSetup)
{
    EXPECT_EQ(effect->canProcessSampleSize(kSample32), kResultTrue);
    EXPECT_EQ(effect->canProcessSampleSize(kSample64), kResultTrue);
    EXPECT_EQ(effect->canProcessSampleSize(2), kResultFalse);
    ProcessSetup setup {kRealtime, 2, 256, 48000.0};
    // A refused setup must store nothing: rate and block size keep their values from before the
    // call, and both differ from the 48000 and 256 asked for.
    EXPECT_EQ(effect->setupProcessing(setup), kResultFalse);
    EXPECT_EQ(effect->getSampleRate(), 44100.0);
    EXPECT_EQ(effect->getMaxSamplesPerBlock(), 1024);
}

TEST_F(EffectFixture, WithoutHostContextTheWrapperIsUnknown)
{
    // The fixture initialises with a null context, so there is no host to ask which wrapper is in
    // use.
    EXPECT_EQ(effect->getWrapperType(), TarnLib::kUnknown);
    EXPECT_EQ(effect->getProgramCount(), 0);
}
