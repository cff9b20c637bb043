/*
 * Pins what a host sees of the effect before any audio runs: the parameter list, its display
 * texts, the snapshot banks, the state size, the buses and the identity constants. The fixture
 * tests share one pattern, in which SetUp leaves an initialised effect and the test reads it back
 * against a literal table. The last test takes no fixture, since it checks the creation function
 * itself and handles the reference count by hand.
 */
#include "tests/products/halvorsk/HalvorskFixture.h"

#include "core/entry/ProductContract.h"

#include "public.sdk/source/common/memorystream.h"

#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnLib;

namespace HalvorskTest {
namespace {

// GoogleTest builds a new fixture object for each test, so a value changed in one test doesn't
// reach the next.
class HalvorskParameters : public HalvorskFixture
{
protected:
    void SetUp() override
    {
        HalvorskFixture::SetUp();
        initialize();
    }
};

// The text is made from the current value, so a wrong default and a wrong formatter both fail
// here. Timing, for instance, has two steps, so its default of 0.5 is the middle of three choices,
// "Medium".
TEST_F(HalvorskParameters, AFreshEffectShowsItsDefaults)
{
    const struct
    {
        ParamID id;
        const char* text;
    } cases[] = {{kPowerId, "On"},        {kCompStatusId, "Comp. On"}, {kTimingId, "Medium"}, {kMeterModeId, "GR"},
                 {kDcThresholdId, "5.0"}, {kTravelId, "50.0 %"},       {kMixId, "Wet"},       {kDriveId, "0.0"},
                 {kLevelId, "0.0"},       {kLowShelfId, "0.0"},        {kHighShelfId, "0.0"}, {kMakeupId, "0.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(text(c.id, effect->getParamNormalized(c.id)), c.text) << c.text;
}

// 0.0001 and 0.9999 round to the texts of 0 and 100 percent, yet must not give the words, so the
// words depend on the exact value and not on the rounded one.
TEST_F(HalvorskParameters, TravelReadsNowAndThenOnlyAtItsExactEnds)
{
    const struct
    {
        double normalized;
        const char* text;
    } cases[] = {{0.0, "Now"}, {1.0, "Then"}, {0.0001, "0.0 %"}, {0.375, "37.5 %"}, {0.9999, "100.0 %"}};
    for (const auto& c : cases)
        EXPECT_EQ(text(kTravelId, c.normalized), c.text) << c.normalized;
}

// The row number is the registration index, so a parameter inserted in the middle shifts each
// later row.
TEST_F(HalvorskParameters, RegistersEveryParameterInStateOrderWithItsFlagsStepsAndUnits)
{
    const struct
    {
        ParamID id;
        const char* title;
        // VST 3 flag bits: 1 can be automated, 2 is read-only, 8 is a list and 0x10000 marks the
        // bypass, so 0x10009 is an automatable list that is the bypass.
        int32 flags;
        // 0 means continuous; n steps give n + 1 values, so the 3 of "Bank" stand for four banks.
        int32 steps;
        const char* units;
        double defaultValue;
    } expected[] = {
        {'MByp', "Master Bypass", 0x10009, 1, "", 0.0},
        {'Bank', "Bank", 9, 3, "", 0.0},
        {kPowerId, "Power", 9, 1, "", 1.0},
        {kDriveId, "Drive", 1, 0, "dB", 0.0},
        {kLowShelfId, "Low Shelf", 1, 0, "", 0.5},
        {kHighShelfId, "High Shelf", 1, 0, "", 0.5},
        {kCompStatusId, "Comp. Status", 9, 2, "", 0.5},
        {kAcThresholdId, "AC Threshold", 1, 0, "", 0.0},
        {kDcThresholdId, "DC Threshold", 1, 0, "", 0.5},
        {kTimingId, "Timing", 9, 2, "", 0.5},
        {kMakeupId, "Makeup Gain", 1, 0, "dB", 0.0},
        {kTravelId, "Travel", 1, 0, "", 0.5},
        {kLevelId, "Level", 1, 0, "dB", 0.5},
        {kMixId, "Mix", 1, 0, "", 1.0},
        {kMeterModeId, "Meter Mode", 9, 2, "", 0.5},
        {kVuMeterId, "VU Meter", 2, 0, "", 0.0},
        {kGrMeterId, "GR Meter", 2, 0, "", 0.0},
    };
    ASSERT_EQ(effect->getParameterCount(), 17);
    for (int32 i = 0; i < 17; ++i) {
        ParameterInfo info {};
        ASSERT_EQ(effect->getParameterInfo(i, info), kResultOk);
        const auto& e = expected[i];
        EXPECT_EQ(info.id, e.id) << i;
        EXPECT_EQ(ascii(info.title), e.title) << i;
        EXPECT_EQ(ascii(info.units), e.units) << i;
        EXPECT_EQ(info.flags, e.flags) << i;
        EXPECT_EQ(info.stepCount, e.steps) << i;
        EXPECT_DOUBLE_EQ(info.defaultNormalizedValue, e.defaultValue) << i;
        EXPECT_DOUBLE_EQ(effect->getParamNormalized(info.id), e.defaultValue) << i;
    }
}

TEST_F(HalvorskParameters, KeepsTheMetersOutOfTheSnapshotBanksButInTheState)
{
    for (int32 bank = 0; bank < OskelEffect::kBankCount; ++bank) {
        const ParameterContainer& copies = effect->getSnapshotBank(bank);
        // Seventeen parameters less the master bypass, the bank selector and the two meters.
        EXPECT_EQ(copies.getParameterCount(), 13);
        EXPECT_EQ(copies.getParameter(kVuMeterId), nullptr);
        EXPECT_EQ(copies.getParameter(kGrMeterId), nullptr);
        EXPECT_NE(copies.getParameter(kMeterModeId), nullptr);
    }
    IPtr<MemoryStream> stream = owned(new MemoryStream);
    ASSERT_EQ(effect->getState(stream), kResultOk);
    // 16 + 17 * 8 bytes for the live values, then 16 + 4 * 13 * 8 for the banks: 152 + 432 = 584.
    EXPECT_EQ(stream->getSize(), 584);
}

TEST_F(HalvorskParameters, HasOneMainBusEachWayNoTailAndTheProductsIdentity)
{
    EXPECT_EQ(effect->getBusCount(kAudio, kInput), 1);
    EXPECT_EQ(effect->getBusCount(kAudio, kOutput), 1);
    EXPECT_EQ(effect->getTailSamples(), 0u);
    EXPECT_FALSE(kHasSidechain);
    EXPECT_EQ(std::string(kProductName), "OSKEL HALVORSK");
    EXPECT_EQ(std::string(kProductDisplayVersion), "1.0.0");
    EXPECT_EQ(kVst2UniqueId, int32('OsHk'));
    EXPECT_EQ(kAaxManufacturerId, int32('Oske'));
    EXPECT_EQ(kCreateInstance, &createEffect<HalvorskEffect>);
}

TEST(HalvorskInstance, CreatesAnEffectAndAnswersWithItsAudioProcessor)
{
    FUnknown* created = createEffect<HalvorskEffect>(nullptr);
    ASSERT_NE(created, nullptr);
    FUnknownPtr<IAudioProcessor> processor(created);
    // Both sides are compared as FUnknown pointers, since an interface pointer may differ in
    // address from the object's base pointer. A failed query gives null and fails here too.
    EXPECT_EQ(static_cast<FUnknown*>(processor.getInterface()), created);
    // Gives back the reference from creation; the smart pointer drops its own at the end of the
    // scope.
    created->release();
}

} // namespace
} // namespace HalvorskTest
