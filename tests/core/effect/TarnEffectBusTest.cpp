/*
 * Checks which channel layouts the effect accepts and how it names its buses. A table runs the
 * channel rule as a static function and, where the row's sidechain setting matches the product's,
 * again through an effect object. The other tests go through the VST3 bus calls: buses exist once
 * initialize has run, an accepted arrangement renames them and a refused one leaves them alone.
 * Each test creates its effect with new and gives it up with release.
 */
#include "tests/testproduct/TestFxEffect.h"

#include "core/entry/ProductContract.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnTest::TestFxEffect;

namespace {

SpeakerArrangement withChannels(int32 channels)
{
    // Sets one speaker bit per channel: 2 channels give binary 11. Shifting a 64-bit value by 64
    // is undefined, so 64 and more take the full mask directly.
    return channels >= 64 ? ~SpeakerArrangement(0) : (SpeakerArrangement(1) << channels) - 1;
}

std::u16string busName(TestFxEffect* effect, BusDirection direction, int32 index)
{
    BusInfo info {};
    // A missing bus yields a marker text, so the comparison fails readably instead of reading an
    // unfilled name.
    if (effect->getBusInfo(kAudio, direction, index, info) != kResultTrue)
        return u"<none>";
    return reinterpret_cast<const char16_t*>(info.name);
}

} // namespace

struct Arrangement
{
    int32 in;
    int32 out;
    bool sidechain;
    bool multichannel;
    bool accepted;
};

class BusArrangementTest : public ::testing::TestWithParam<Arrangement>
{};

TEST_P(BusArrangementTest, AcceptsMatchingOrDoubledInputsWithinTheLimits)
{
    const Arrangement a = GetParam();
    EXPECT_EQ(TarnLib::TarnEffect::acceptsChannels(a.in, a.out, a.sidechain, a.multichannel), a.accepted);
    // The sidechain setting is a constant of the product, so rows with the other setting can test
    // the static rule only.
    if (a.sidechain != TarnLib::kHasSidechain)
        return;
    // The test product has a sidechain: its effect applies the rule to the first buses.
    auto* effect = new TestFxEffect();
    effect->setMultichannel(a.multichannel);
    SpeakerArrangement in = withChannels(a.in);
    SpeakerArrangement out = withChannels(a.out);
    EXPECT_EQ(effect->acceptsBusArrangement(&in, 1, &out, 1), a.accepted);
    effect->release();
}

// Inputs may equal the outputs or, with a sidechain, be twice as many: 4 to 2 passes with one and
// fails without. Multichannel admits 8 channels where 4 to 4 is refused without it; 9 is too many
// even then, and zero channels are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BusArrangementTest,
    ::testing::Values(Arrangement {4, 2, true, false, true}, Arrangement {3, 1, true, false, false},
                      Arrangement {1, 2, true, false, false}, Arrangement {2, 1, true, false, true},
                      Arrangement {1, 1, false, false, true}, Arrangement {2, 2, false, false, true},
                      Arrangement {4, 2, false, false, false}, Arrangement {4, 4, false, false, false},
                      Arrangement {8, 8, false, true, true}, Arrangement {9, 9, false, true, false},
                      Arrangement {0, 0, false, false, false}, Arrangement {8, 4, true, true, true}));

TEST(TarnEffectBuses, InitializeAddsStereoBusesAndTheSidechain)
{
    auto* effect = new TestFxEffect();
    ASSERT_EQ(effect->initialize(nullptr), kResultOk);
    EXPECT_EQ(busName(effect, kInput, 0), u"Stereo In");
    EXPECT_EQ(busName(effect, kOutput, 0), u"Stereo Out");
    EXPECT_EQ(busName(effect, kInput, 1), u"Stereo In Aux");
    BusInfo aux {};
    effect->getBusInfo(kAudio, kInput, 1, aux);
    EXPECT_EQ(aux.busType, kAux);
    // No flags means the sidechain is not active by default, so it counts as inactive until the
    // host activates the bus.
    EXPECT_EQ(aux.flags, 0u);
    EXPECT_FALSE(effect->isSidechainActive());
    effect->activateBus(kAudio, kInput, 1, true);
    EXPECT_TRUE(effect->isSidechainActive());
    effect->terminate();
    effect->release();
}

TEST(TarnEffectBuses, ChangedArrangementRenamesTheBuses)
{
    auto* effect = new TestFxEffect();
    ASSERT_EQ(effect->initialize(nullptr), kResultOk);
    SpeakerArrangement stereo = SpeakerArr::kStereo;
    SpeakerArrangement stereoPair[2] = {SpeakerArr::kStereo, SpeakerArr::kStereo};
    EXPECT_EQ(effect->setBusArrangements(stereoPair, 2, &stereo, 1), kResultOk);
    EXPECT_EQ(busName(effect, kInput, 0), u"Stereo In");

    SpeakerArrangement monoPair[2] = {SpeakerArr::kMono, SpeakerArr::kStereo};
    SpeakerArrangement mono = SpeakerArr::kMono;
    EXPECT_EQ(effect->setBusArrangements(monoPair, 2, &mono, 1), kResultOk);
    EXPECT_EQ(busName(effect, kInput, 0), u"Mono In");
    EXPECT_EQ(busName(effect, kOutput, 0), u"Mono Out");
    // The sidechain is named after the main input even when its own arrangement differs.
    EXPECT_EQ(busName(effect, kInput, 1), u"Mono In Aux");
    SpeakerArrangement aux = 0;
    effect->getBusArrangement(kInput, 1, aux);
    EXPECT_EQ(aux, SpeakerArr::kStereo);

    // One input to two outputs breaks the channel rule. The output name checked next shows that
    // the refused call changed nothing.
    EXPECT_EQ(effect->setBusArrangements(&mono, 1, &stereo, 1), kResultFalse);
    EXPECT_EQ(busName(effect, kOutput, 0), u"Mono Out");
    effect->terminate();
    effect->release();
}

TEST(TarnEffectBuses, ArrangementWithoutBusesIsRejected)
{
    // Stereo to stereo would pass the channel rule; it is refused because initialize has not run
    // and there are no buses to arrange.
    auto* effect = new TestFxEffect();
    SpeakerArrangement stereo = SpeakerArr::kStereo;
    SpeakerArrangement copy = stereo;
    EXPECT_EQ(effect->setBusArrangements(&stereo, 1, &copy, 1), kResultFalse);
    effect->release();
}
