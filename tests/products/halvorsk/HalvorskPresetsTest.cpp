/*
 * Checks the factory presets from two sides: as stored bytes, which decode turns into a Record of
 * live values and four banks, and as parameters of an effect that has loaded them. The tables at
 * the top hold the expected names, default bank and exceptions, and the tests compare records or
 * the loaded effect with them. A preset's position in kNames serves as its index in
 * kFactoryPresets, so both must keep the same order. Stored values are mostly compared exactly,
 * while plain values and computed fractions get a small tolerance.
 */
#include "tests/products/halvorsk/HalvorskFixture.h"

#include "core/entry/ProductContract.h"
#include "core/family/OskelPatch.h"

#include <cstring>
#include <map>
#include <set>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnLib;

namespace HalvorskTest {
namespace {

// Spelling and order both count: tests look a name up here and use its position as the index into
// kFactoryPresets. The blank at the end of "Overheads - Hot Sauce " belongs to the stored name.
const char* const kNames[] = {"Default",
                              "2Buss - Boosted",
                              "2Buss - Enhanced",
                              "2Buss - Fast Grab",
                              "2Buss - Finisher",
                              "2Buss - Medium Grab",
                              "2Buss - Slow Grab",
                              "2Buss - Smooth",
                              "2Buss - Squashed",
                              "2Buss - THD Rich",
                              "Ac Guitar - Condition",
                              "Ac Guitar - More Bite",
                              "Ac Guitar - Old Barn",
                              "Ac Guitar - Slo Mo",
                              "Ac Guitar - Vibrant",
                              "Bass - Amplified",
                              "Bass - Booster",
                              "Bass - Controlled",
                              "Bass - Driven",
                              "Bass - Levelled",
                              "Bass - Slap",
                              "Bass - Slight Boost",
                              "Bass - Soft Boost",
                              "Beat - Booster",
                              "Beat - Broken",
                              "Beat - Clean Cut",
                              "Beat - Clipped",
                              "Beat - Full Bloom",
                              "Beat - LoFi",
                              "Beat - Presence",
                              "Beat - Shaper",
                              "Beat - Snap",
                              "Buss - Dark Vibe",
                              "Buss - Good Catch",
                              "Buss - More Attack",
                              "Buss - Soft Drive",
                              "Buss - Thickness",
                              "Buss - Warm Crunch",
                              "Drums - Angry",
                              "Drums - Bombastic",
                              "Drums - Colorful",
                              "Drums - Explosive",
                              "Drums - Fast Grip",
                              "Drums - Mojo",
                              "Drums - Punchy",
                              "Drums - Slow Grip",
                              "El Guitar - Bite",
                              "El Guitar - Clean Cut",
                              "El Guitar - Control",
                              "El Guitar - Juicy",
                              "El Guitar - Vibey",
                              "Keys - Leveled",
                              "Keys - Pushed",
                              "Keys - Soft Grip",
                              "Keys - Vibey",
                              "Kick - Conditioner 1",
                              "Kick - Conditioner 2",
                              "Kick - Conditioner 3",
                              "Kick - Dark Clipper",
                              "Overheads - Controlled",
                              "Overheads - Dominant",
                              "Overheads - Hot Sauce ",
                              "Overheads - Leveled",
                              "Piano - Attack",
                              "Piano - In Da Mix",
                              "Piano - Jazz Club",
                              "Piano - Sustain",
                              "Snare - Conditioner 1",
                              "Snare - Conditioner 2",
                              "Snare - Conditioner 3",
                              "Snare - More Snare",
                              "Snare - Oldies",
                              "Snare - Snap",
                              "Snare - Tamed",
                              "Snare - Tightener",
                              "Styles - Broken Radio",
                              "Styles - Clean Smack",
                              "Styles - Definition",
                              "Styles - Exciter",
                              "Styles - LoFi",
                              "Styles - Organic",
                              "Styles - Snappy",
                              "Styles - Tight Fit",
                              "Synth - Dark Driver",
                              "Synth - Gritty",
                              "Synth - Presence",
                              "Synth - Snappy",
                              "Synth - Soft Power",
                              "Vocals - Dark Grit",
                              "Vocals - Dark Vibe",
                              "Vocals - Extra Top",
                              "Vocals - Fast Lane",
                              "Vocals - Fat Leveler",
                              "Vocals - Freshener",
                              "Vocals - Presence"};
// Bounds the loops over kNames and kFactoryPresets alike, so a new preset needs a new name above
// and a new count here.
constexpr int32 kPresetCount = 95;
// Entries in one bank: the seventeen parameters less master bypass, bank and the two meters.
constexpr int32 kSnapshotCount = 13;

// The normalised defaults of the thirteen automatable parameters, in snapshot order.
const std::vector<std::pair<ParamID, float>> kDefaultBank = {
    {kPowerId, 1.0f},       {kDriveId, 0.0f},       {kLowShelfId, 0.5f}, {kHighShelfId, 0.5f}, {kCompStatusId, 0.5f},
    {kAcThresholdId, 0.0f}, {kDcThresholdId, 0.5f}, {kTimingId, 0.5f},   {kMakeupId, 0.0f},    {kTravelId, 0.5f},
    {kLevelId, 0.5f},       {kMixId, 1.0f},         {kMeterModeId, 0.5f}};

// Presets that store 1/3 in their 'Bank' word and so select the second bank, index 1; the rest
// store 0 and select the first.
const std::set<std::string> kBankBPresets = {"Bass - Slap",           "El Guitar - Clean Cut", "Kick - Conditioner 1",
                                             "Kick - Conditioner 3",  "Kick - Dark Clipper",   "Snare - Conditioner 1",
                                             "Snare - Conditioner 2", "Snare - Conditioner 3", "Snare - More Snare",
                                             "Snare - Oldies"};
// Presets whose stored "GR Meter" word is 1; in the others it is 0.
const std::set<std::string> kGainMeterPresets = {"Bass - Slap", "El Guitar - Clean Cut", "El Guitar - Juicy"};

// Shifting byte by byte gives the same result on a host of either byte order. Each byte is widened
// to unsigned first, since a byte of 0x80 or more shifted by 24 would overflow a signed int. The
// bytes 00 00 00 11 in hex give 17, and the letters of a four-character id give the value of the
// constant, 'Bank' being 0x42616E6B.
uint32 bigEndian(const uint8* bytes)
{
    return uint32(bytes[0]) << 24 | uint32(bytes[1]) << 16 | uint32(bytes[2]) << 8 | uint32(bytes[3]);
}

// Copies the bit pattern with memcpy, because reading an integer through a float pointer would
// break the aliasing rules. The bytes 3F 00 00 00 give 0.5.
float floatAt(const uint8* bytes)
{
    const uint32 word = bigEndian(bytes);
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

// The decoded state of one record: the "TnCk" entries and the four banks.
struct Record
{
    std::string name;
    // The first chunk in stored order, with master bypass, bank and meters included.
    std::vector<std::pair<ParamID, float>> live;
    // Indexed by bank number from 0, with the pairs in snapshot order; comparing two banks
    // therefore compares ids and order as well as values.
    std::vector<std::pair<ParamID, float>> banks[4];

    // Returns the first entry with this id. An absent id gives -1, which lies outside the
    // normalised range of 0 to 1 and so fails a comparison with any expected word.
    float value(ParamID id) const
    {
        for (const auto& entry : live)
            if (entry.first == id)
                return entry.second;
        return -1.0f;
    }
    // Maps the stored thirds to 0 to 3. Adding a half before the cast rounds to the nearest bank:
    // 1/3 gives 1.5 and so bank 1, where a product just under 1 would otherwise be cut to 0.
    int32 selectedBank() const { return static_cast<int32>(value('Bank') * 3.0f + 0.5f); }
};

// Walks both chunks of the state, each a 16-byte header with its entry count at byte 12, followed
// by 8-byte pairs of id and value. Offsets follow from the stored counts, while the tags and the
// total size are checked in the first test.
Record decode(const OskelPatch& patch)
{
    Record record;
    // The length is capped at the size of the field, so a name that fills it without a closing
    // zero is still read correctly.
    record.name = std::string(patch.name, strnlen(patch.name, sizeof patch.name));
    const uint8* p = patch.state();
    const uint32 count = bigEndian(p + 12);
    for (uint32 k = 0; k < count; ++k)
        record.live.emplace_back(bigEndian(p + 16 + 8 * k), floatAt(p + 20 + 8 * k));
    // With 17 live entries the second chunk starts at 16 + 8 * 17 = 152.
    const uint8* banks = p + 16 + 8 * count;
    // One count serves all four banks, which therefore have equal length.
    const uint32 entries = bigEndian(banks + 12);
    for (uint32 bank = 0; bank < 4; ++bank)
        for (uint32 j = 0; j < entries; ++j) {
            // The banks lie one after another, so with 13 entries the first pair of bank 1 is 16 +
            // 8 * 13 = 120 bytes into this chunk.
            const uint8* entry = banks + 16 + 8 * (bank * entries + j);
            record.banks[bank].emplace_back(bigEndian(entry), floatAt(entry + 4));
        }
    return record;
}

// The table ends with a null pointer, which isn't counted.
int32 presetCount()
{
    int32 count = 0;
    while (kFactoryPresets[count])
        ++count;
    return count;
}

class HalvorskPresets : public HalvorskFixture
{
protected:
    void SetUp() override
    {
        HalvorskFixture::SetUp();
        initialize();
    }

    // Converts the parameter's current value through the effect, so it follows the last load or
    // bank change.
    double plain(ParamID id) { return effect->normalizedParamToPlain(id, effect->getParamNormalized(id)); }
};

TEST_F(HalvorskPresets, HoldsTheNinetyFiveNamedRecordsInOrder)
{
    // Asserted before the loop, because a shorter table would put a null pointer within the loop's
    // range.
    ASSERT_EQ(presetCount(), kPresetCount);
    for (int32 i = 0; i < kPresetCount; ++i) {
        EXPECT_EQ(decode(*kFactoryPresets[i]).name, kNames[i]) << i;
        EXPECT_EQ(kFactoryPresets[i]->size(), 584u) << i;
        EXPECT_EQ(std::memcmp(kFactoryPresets[i]->state(), "TnCk", 4), 0) << i;
        EXPECT_EQ(std::memcmp(kFactoryPresets[i]->state() + 152, "OsCk", 4), 0) << i;
    }
}

// A record holds its selected settings twice, in the live chunk and in that bank. Both copies must
// agree, and the effect must show the same values after loading.
TEST_F(HalvorskPresets, EveryRecordLoadsAndItsFirstChunkEqualsTheSelectedBank)
{
    for (int32 i = 0; i < kPresetCount; ++i) {
        const Record record = decode(*kFactoryPresets[i]);
        ASSERT_EQ(load(*kFactoryPresets[i]), kResultOk) << record.name;
        EXPECT_EQ(effect->currentBank(), record.selectedBank()) << record.name;
        EXPECT_EQ(record.live.size(), 17u);
        const auto& selected = record.banks[record.selectedBank()];
        ASSERT_EQ(selected.size(), size_t(kSnapshotCount));
        for (const auto& entry : selected) {
            EXPECT_EQ(record.value(entry.first), entry.second) << record.name;
            // The float widens to double without loss, so exact equality also shows that loading
            // doesn't round or clamp the stored value.
            EXPECT_EQ(effect->getParamNormalized(entry.first), entry.second) << record.name;
        }
    }
}

// Checks the words that are the same in nearly every record, with the two sets of names giving the
// exceptions.
TEST_F(HalvorskPresets, StoreTheMeterBypassAndBankWordsAsListed)
{
    for (int32 i = 0; i < kPresetCount; ++i) {
        const Record record = decode(*kFactoryPresets[i]);
        EXPECT_EQ(record.value('MByp'), 0.0f) << record.name;
        EXPECT_EQ(record.value(kVuMeterId), 0.674f) << record.name;
        EXPECT_EQ(record.value(kGrMeterId), kGainMeterPresets.count(record.name) ? 1.0f : 0.0f) << record.name;
        // The division is done in single precision to match the stored word; a double 1/3 would
        // not compare equal to it.
        EXPECT_EQ(record.value('Bank'), kBankBPresets.count(record.name) ? 1.0f / 3.0f : 0.0f) << record.name;
        EXPECT_EQ(record.value(kPowerId), 1.0f) << record.name;
        EXPECT_EQ(record.value(kMeterModeId), 0.5f) << record.name;
    }
}

// Sorts the presets by the three banks they don't select: all equal to the default bank, all equal
// to each other but not to the default, or not all equal. "Bass - Slap" is of the last kind. The
// "Default" preset is checked on its own first, so the three counts add up to 94: 56 + 24 + 14.
TEST_F(HalvorskPresets, CountDefaultSharedAndDifferentOtherBanks)
{
    const Record defaults = decode(*kFactoryPresets[0]);
    for (int32 bank = 0; bank < 4; ++bank)
        EXPECT_EQ(defaults.banks[bank], kDefaultBank) << bank;
    std::map<std::string, int> kinds;
    for (int32 i = 1; i < kPresetCount; ++i) {
        const Record record = decode(*kFactoryPresets[i]);
        std::vector<int32> others;
        for (int32 bank = 0; bank < 4; ++bank)
            if (bank != record.selectedBank())
                others.push_back(bank);
        const auto& first = record.banks[others[0]];
        const bool shared = first == record.banks[others[1]] && first == record.banks[others[2]];
        ++kinds[!shared ? "different" : first == kDefaultBank ? "default" : "shared"];
    }
    EXPECT_EQ(kinds["default"], 56);
    EXPECT_EQ(kinds["shared"], 24);
    EXPECT_EQ(kinds["different"], 14);
}

// The list gives plain values, so each passes through the effect's own conversion. The tolerance
// of 1e-4 covers the rounding of the stored single-precision value, which the parameter's range
// multiplies.
TEST_F(HalvorskPresets, ReproduceTheListedSettings)
{
    for (const ListedPreset& listed : kListedPresets) {
        // Each listed name must occur in kNames, since a failed search yields 95, the place of the
        // null end marker.
        const int32 index = static_cast<int32>(
            std::find(std::begin(kNames), std::end(kNames), std::string(listed.name)) - std::begin(kNames));
        ASSERT_EQ(load(*kFactoryPresets[index]), kResultOk) << listed.name;
        for (int32 k = 0; k < 11; ++k)
            EXPECT_NEAR(plain(kListedColumns[k].id), listed.values[k], 1e-4) << listed.name << " " << k;
    }
}

TEST_F(HalvorskPresets, HoldTheListedOtherBanks)
{
    const auto recordOf = [](const char* name) {
        const auto index = std::find(std::begin(kNames), std::end(kNames), std::string(name)) - std::begin(kNames);
        return decode(*kFactoryPresets[index]);
    };
    // `changes` names just the parameters that leave their defaults; the rest must equal
    // kDefaultBank at the same position, so an unlisted difference fails as well.
    const auto expectBank = [&](const Record& record, int32 bank, const std::map<ParamID, float>& changes) {
        for (size_t j = 0; j < record.banks[bank].size(); ++j) {
            const ParamID id = record.banks[bank][j].first;
            const float expected = changes.count(id) ? changes.at(id) : kDefaultBank[j].second;
            EXPECT_EQ(id, kDefaultBank[j].first) << record.name << " bank " << bank;
            // The expected fractions are computed here and may differ from the stored word in the
            // last place, hence a tolerance instead of equality.
            EXPECT_NEAR(record.banks[bank][j].second, expected, 1e-6) << record.name << " bank " << bank;
        }
    };
    for (const char* name : {"2Buss - Boosted", "Vocals - Freshener"})
        for (int32 bank = 1; bank < 4; ++bank)
            expectBank(recordOf(name), bank, {{kDriveId, 8.3f / 40.0f}, {kLowShelfId, 0.0f}});
    const Record slap = recordOf("Bass - Slap");
    // The level runs from -24 to 24 dB, so 36.4 / 48 stands for 36.4 - 24 = 12.4 dB. The mix of
    // 1.0 is also its default.
    expectBank(slap, 0, {{kCompStatusId, 1.0f}, {kLevelId, 36.4f / 48.0f}, {kMixId, 1.0f}});
    expectBank(slap, 2, {{kCompStatusId, 1.0f}, {kAcThresholdId, 0.47f}, {kDcThresholdId, 0.81f}});
    expectBank(slap, 3,
               {{kLowShelfId, 0.0f}, {kAcThresholdId, 0.42f}, {kDcThresholdId, 0.34f}, {kMakeupId, 6.2f / 24.0f}});
}

// Loading must show the selected bank, and moving the bank parameter must then bring in the other
// bank's values. The second bank is read first because the switch replaces the current values.
TEST_F(HalvorskPresets, BassSlapSelectsBankBAndBankAHoldsTheScFilter)
{
    const auto index = std::find(std::begin(kNames), std::end(kNames), std::string("Bass - Slap")) - std::begin(kNames);
    ASSERT_EQ(load(*kFactoryPresets[index]), kResultOk);
    EXPECT_EQ(effect->currentBank(), 1);
    EXPECT_EQ(effect->getParamNormalized(kCompStatusId), 0.5);
    EXPECT_NEAR(plain(kLevelId), 5.3, 1e-4);
    // 0.0 selects the first bank, whose level is the 12.4 dB stored as 36.4 / 48.
    setNormalized('Bank', 0.0);
    EXPECT_EQ(effect->getParamNormalized(kCompStatusId), 1.0);
    EXPECT_NEAR(plain(kLevelId), 12.4, 1e-4);
}

} // namespace
} // namespace HalvorskTest
