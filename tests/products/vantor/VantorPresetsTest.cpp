/*
 * Checks the factory presets as raw bytes and as states that an effect loads and saves. A record's
 * state holds two chunks: the first lists the live parameters, the second the four snapshot banks
 * one after another. The helpers decode either chunk into a map from identifier to value, so tests
 * can compare whole banks at once, while streamOf wraps the same bytes for setState. The later
 * tests rely on the layout that the earlier ones establish, down to the size of 664 bytes.
 */
#include "tests/products/vantor/VantorFixture.h"

#include "core/entry/ProductContract.h"
#include "core/family/OskelPatch.h"

#include "base/source/fstring.h"
#include "public.sdk/source/common/memorystream.h"

#include <cstring>
#include <map>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::kFactoryPresets;
using TarnLib::OskelPatch;
using TarnLib::VantorEffect;

namespace TarnTest {
namespace {

// Both chunks together: 16 + 8 * 19 = 168 bytes for the first, then 16 + 8 * 4 * 15 = 496 for the
// banks, which makes 664.
constexpr uint32 kStateSize = 664;
constexpr int32 kEntries = 19;
// Entries in one bank; the second chunk holds four banks of this length.
constexpr int32 kBankEntries = 15;
// The banks' chunk follows straight after the first chunk's 16-byte header and its 8-byte entries,
// at offset 168.
constexpr int32 kBankStart = 16 + 8 * kEntries;

// The order is the program order and is compared index by index. The records hold the bare names;
// the numbers seen in the VST2 list, as in "01 Default", are not part of them.
const char* const kNames[] = {"Default",
                              "2Buss - Fast",
                              "2Buss - Medium",
                              "2Buss - Slow",
                              "2Buss - Extra Drive",
                              "Bass - Conditioner 1",
                              "Bass - Conditioner 2",
                              "Bass - Leveler",
                              "Bass - LoFi",
                              "Bass - Slap Tamer",
                              "Beat - Boost",
                              "Beat - Control",
                              "Beat - Excite",
                              "Beat - Smash",
                              "Drums - Aggressive",
                              "Drums - Clean Punch",
                              "Drums - Explosive",
                              "Drums - Hard Hitter",
                              "Drums - Leveler",
                              "Drums - Mojo",
                              "Drums - Pumping",
                              "Drums - Smack",
                              "Kick - Conditioner",
                              "Kick - Fattener",
                              "Kick - Hard Clipper",
                              "Kick - Hard Hitter",
                              "Kick - Soft Clipper",
                              "Kick - Tightener",
                              "Snare - Aggressive",
                              "Snare - Clean Control",
                              "Snare - Explosive",
                              "Snare - Soft Clipper",
                              "Snare - Hard Clipper",
                              "Snare - Parallel Crush",
                              "Snare - Smash Hit",
                              "Snare - Transient Kill",
                              "Overheads - Slow",
                              "Overheads - Medium",
                              "Overheads - Fast",
                              "Gtr - Transient Punch",
                              "Gtr - Wah Tamer",
                              "Gtr - Acoustic Air",
                              "Gtr - Acoustic Fat",
                              "Gtr - Acoustic Mojo",
                              "Gtr - Acoustic Presence",
                              "Gtr - Electric Drive",
                              "Gtr - Electric Polish",
                              "Percussion - Energy",
                              "Percussion - Enhancer",
                              "Piano - Attitude",
                              "Piano - Readymade",
                              "Styles - Broken",
                              "Styles - In Your Face",
                              "Styles - Mellow",
                              "Styles - Organic Clip",
                              "Styles - Smasher",
                              "Styles - Soft Grip",
                              "Styles - Unapologetic",
                              "Styles - Controlled",
                              "Synth - Punchy n Fat",
                              "Synth - Attitude",
                              "Synth - Drive",
                              "Synth - Grit",
                              "Room - Clean Control",
                              "Room - Fattener",
                              "Room - Vibey",
                              "Vox - Dirty",
                              "Vox - Dominant",
                              "Vox - Punchy",
                              "Vox - Soft"};
constexpr int32 kPresetCount = int32(std::size(kNames));

// The order of the entries within a bank. kDefaults and the value lists of the exact presets run
// parallel to it, so a change here has to be made in those as well.
const ParamID kSnapshotIds[kBankEntries] = {'Powr', 'Dens', 'Emph', 'Inpt', 'Torq', 'Outp', 'Attk', 'Rels',
                                            'ScSh', 'ScFq', 'Link', 'Lstn', 'DrWt', 'Metr', 'ExSc'};
// Kept as float because the state stores floats; 0.2f widened to double is not equal to the
// literal 0.2.
const float kDefaults[kBankEntries] = {1, 0.25f, 0.5f, 0, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 0, 1, 0.5f, 0};

// Builds the big-endian word by shifts, so the result does not depend on the byte order of the
// machine. An identifier such as 'Powr' thus reads as its four letters in sequence.
uint32 wordAt(const uint8* bytes, int32 offset)
{
    return uint32(bytes[offset]) << 24 | uint32(bytes[offset + 1]) << 16 | uint32(bytes[offset + 2]) << 8 |
           uint32(bytes[offset + 3]);
}

float floatAt(const uint8* bytes, int32 offset)
{
    const uint32 bits = wordAt(bytes, offset);
    float value;
    // Copies the bit pattern rather than casting the pointer, which would break the aliasing
    // rules.
    std::memcpy(&value, &bits, 4);
    return value;
}

// The identifier-value entries of one preset: the first chunk, and bank `bank` of the second.
using Entries = std::map<ParamID, float>;

// Each entry is an identifier word followed by a float, so entry 1 has its identifier at byte 24
// and its value at 28.
Entries chunkEntries(const OskelPatch* patch)
{
    Entries entries;
    for (int32 k = 0; k < kEntries; ++k)
        entries[wordAt(patch->state(), 16 + 8 * k)] = floatAt(patch->state(), 20 + 8 * k);
    return entries;
}

Entries bankEntries(const OskelPatch* patch, int32 bank)
{
    Entries entries;
    for (int32 j = 0; j < kBankEntries; ++j) {
        // The banks lie end to end without headers of their own. Entry 0 of bank 1 is at 168 + 16
        // + 8 * 15 = 304, and the last entry of bank 3 starts at 656 and ends at 664, the end of
        // the state.
        const int32 offset = kBankStart + 16 + 8 * (bank * kBankEntries + j);
        entries[wordAt(patch->state(), offset)] = floatAt(patch->state(), offset + 4);
    }
    return entries;
}

Entries defaults()
{
    Entries entries;
    for (int32 j = 0; j < kBankEntries; ++j)
        entries[kSnapshotIds[j]] = kDefaults[j];
    return entries;
}

// Walks the list up to its null terminator and returns nullptr for an unknown name, so a caller
// has to check or pass a name it knows to exist.
const OskelPatch* presetNamed(const std::string& name)
{
    for (int32 i = 0; kFactoryPresets[i]; ++i)
        if (name == kFactoryPresets[i]->name)
            return kFactoryPresets[i];
    return nullptr;
}

IPtr<MemoryStream> streamOf(const OskelPatch* patch)
{
    auto stream = owned(new MemoryStream);
    // The cast is needed because IBStream::write takes a pointer to non-const data, although it
    // only reads from it.
    stream->write(const_cast<uint8*>(patch->state()), int32(patch->size()), nullptr);
    // Writing leaves the position at the end; without the rewind setState would find nothing to
    // read.
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    return stream;
}

class VantorPresetsTest : public VantorFixture
{};

TEST_F(VantorPresetsTest, SeventyRecordsInProgramOrder)
{
    int32 count = 0;
    while (kFactoryPresets[count])
        ++count;
    // Must hold before the loop, which indexes both the records and kNames up to this count.
    ASSERT_EQ(count, kPresetCount);
    for (int32 i = 0; i < kPresetCount; ++i) {
        const OskelPatch* patch = kFactoryPresets[i];
        EXPECT_STREQ(patch->name, kNames[i]);
        // The name field has to be zero from the terminator to its last byte, so no leftover
        // characters sit behind a short name.
        for (size_t at = std::strlen(patch->name); at < sizeof(patch->name); ++at)
            EXPECT_EQ(patch->name[at], 0) << kNames[i];
        EXPECT_EQ(patch->size(), kStateSize) << kNames[i];
    }
    // The record's size field is little-endian, 0x0298 = 664, unlike the words inside the state,
    // which are big-endian.
    const uint8 sizeBytes[4] = {0x98, 0x02, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(kFactoryPresets[0]->sizeBytes, sizeBytes, 4), 0);
}

TEST_F(VantorPresetsTest, EveryRecordKeepsTheStatedRules)
{
    for (int32 i = 0; i < kPresetCount; ++i) {
        const OskelPatch* patch = kFactoryPresets[i];
        SCOPED_TRACE(patch->name);
        const uint8* state = patch->state();
        EXPECT_EQ(wordAt(state, 0), uint32('TnCk'));
        EXPECT_EQ(wordAt(state, 8), uint32(kBankStart));
        EXPECT_EQ(wordAt(state, 12), uint32(kEntries));
        EXPECT_EQ(wordAt(state, kBankStart), uint32('OsCk'));
        EXPECT_EQ(wordAt(state, kBankStart + 4), 1u);
        // Size of the banks' chunk with its header: 16 + 8 * 60 = 496. The first chunk states its
        // own size of 168 in the same place.
        EXPECT_EQ(wordAt(state, kBankStart + 8), 496u);
        EXPECT_EQ(wordAt(state, kBankStart + 12), uint32(kBankEntries));
        Entries live = chunkEntries(patch);
        EXPECT_EQ(live['MByp'], 0.0f);
        EXPECT_EQ(live['Bank'], 0.0f);
        EXPECT_EQ(live['MtGR'], 1.0f);
        // Six ninths of the needle's travel, the position of 0 VU. The meters are saved in the
        // first chunk even though the banks leave them out.
        EXPECT_EQ(live['MtVU'], 0.6666667f);
        EXPECT_EQ(live['Powr'], 1.0f);
        EXPECT_EQ(live['Metr'], 0.5f);
        EXPECT_EQ(live['ExSc'], 0.0f);
        // These three are the presets that switch the monitor to the sidechain; for the rest it
        // has to be off.
        const bool monitorsSidechain = std::string(patch->name) == "Bass - LoFi" ||
                                       std::string(patch->name) == "Piano - Attitude" ||
                                       std::string(patch->name) == "Styles - Broken";
        EXPECT_EQ(live['Lstn'], monitorsSidechain ? 1.0f : 0.0f);
        // The first chunk equals the selected bank A, in registration order.
        for (int32 j = 0; j < kBankEntries; ++j) {
            // The first chunk opens with 'MByp' and 'Bank', which the banks lack, hence the shift
            // by two: for j = 0 the entry at byte 32 is compared with the one at 184. Values are
            // compared as words, so they must agree to the bit.
            EXPECT_EQ(wordAt(state, kBankStart + 16 + 8 * j), kSnapshotIds[j]);
            EXPECT_EQ(wordAt(state, 16 + 8 * (2 + j)), kSnapshotIds[j]);
            EXPECT_EQ(wordAt(state, 20 + 8 * (2 + j)), wordAt(state, kBankStart + 20 + 8 * j));
        }
        // Banks B to D hold the defaults, apart from the input level of two presets: 0.14814815 is
        // 8 / 54, or 8 dB on the input's 54 dB range.
        Entries others = defaults();
        if (std::string(patch->name) == "Bass - Conditioner 1" || std::string(patch->name) == "Bass - Leveler")
            others['Inpt'] = 0.14814815f;
        for (int32 bank = 1; bank < 4; ++bank)
            EXPECT_EQ(bankEntries(patch, bank), others) << "bank " << bank;
    }
}

TEST_F(VantorPresetsTest, TheSixTellingPresetsAreExact)
{
    // The values of bank A in the order of kSnapshotIds, compared exactly and without a tolerance.
    const struct
    {
        const char* name;
        float values[kBankEntries];
    } cases[] = {
        {"Default", {1, 0.25f, 0.5f, 0, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 0, 1, 0.5f, 0}},
        {"2Buss - Fast",
         {1, 0.20554687f, 0.5f, 0.72457033f, 0.09052735f, 0.5254102f, 0.20591798f, 0, 0.77650386f, 0.026230479f,
          0.3326953f, 0, 0.7033399f, 0.5f, 0}},
        {"Bass - LoFi",
         {1, 0.9688086f, 0.77410156f, 0.73816407f, 1, 0.5222657f, 0, 0, 0.81162107f, 0.30453125f, 1, 1, 1, 0.5f, 0}},
        {"Kick - Hard Clipper",
         {1, 0.78574216f, 0.26095703f, 0, 0.59910154f, 0.5f, 0.6901758f, 0.058144547f, 0.88763666f, 0.051464867f, 1, 0,
          1, 0.5f, 0}},
        {"Snare - Parallel Crush",
         {1, 0.8780274f, 0.7591406f, 0.9696875f, 0.59910154f, 0.75400394f, 0, 0.041308593f, 0.88763666f, 0.051464867f,
          1, 0, 0.49931645f, 0.5f, 0}},
        {"Bass - Conditioner 1",
         {1, 0.7646289f, 0.5f, 0.6484411f, 0.58478516f, 0.53693354f, 0.49984375f, 0.20298828f, 0.5f, 0.5f, 1, 0,
          0.8038867f, 0.5f, 0}},
    };
    for (const auto& c : cases) {
        const OskelPatch* patch = presetNamed(c.name);
        // Ends the test when a name is not found, before the null pointer would be read.
        ASSERT_NE(patch, nullptr) << c.name;
        Entries bankA = bankEntries(patch, 0);
        for (int32 j = 0; j < kBankEntries; ++j)
            EXPECT_EQ(bankA[kSnapshotIds[j]], c.values[j]) << c.name << " " << j;
    }
}

TEST_F(VantorPresetsTest, EveryPresetLoadsAndSavesAsItsOwnBytes)
{
    // One effect takes all the presets in turn, so anything left over from the preset before would
    // show up in the saved bytes.
    VantorEffect* effect = makeEffect();
    for (int32 i = 0; i < kPresetCount; ++i) {
        const OskelPatch* patch = kFactoryPresets[i];
        SCOPED_TRACE(patch->name);
        ASSERT_EQ(effect->setState(streamOf(patch)), kResultOk);
        EXPECT_EQ(effect->currentBank(), 0);
        auto saved = owned(new MemoryStream);
        ASSERT_EQ(effect->getState(saved), kResultOk);
        // Checked first, as the comparison below reads this many bytes from the saved stream.
        ASSERT_EQ(saved->getSize(), int64(kStateSize));
        EXPECT_EQ(std::memcmp(saved->getData(), patch->state(), kStateSize), 0);
    }
}

TEST_F(VantorPresetsTest, ConditionerBankBHoldsDefaultsWithEightDecibelsInput)
{
    VantorEffect* effect = makeEffect();
    ASSERT_EQ(effect->setState(streamOf(presetNamed("Bass - Conditioner 1"))), kResultOk);
    EXPECT_NEAR(effect->getParamNormalized('Dens'), 0.7646289, 1e-7);
    // The bank selector has three steps, so its four banks sit at 0, 1/3, 2/3 and 1. Moving it is
    // enough to bring the values of bank B into the live parameters; no state is loaded again.
    effect->setParamNormalized('Bank', 1.0 / 3.0);
    ASSERT_EQ(effect->currentBank(), 1);
    String128 text {};
    effect->getParamStringByValue('Inpt', effect->getParamNormalized('Inpt'), text);
    EXPECT_EQ(std::string(String(text).text8()), "8.0");
    for (int32 j = 0; j < kBankEntries; ++j) {
        if (kSnapshotIds[j] != 'Inpt') {
            // Exact equality works because both sides are the same float widened to double.
            EXPECT_EQ(effect->getParamNormalized(kSnapshotIds[j]), double(kDefaults[j])) << j;
        }
    }
}

} // namespace
} // namespace TarnTest
