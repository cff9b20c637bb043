/*
 * Pins down the bytes of a saved state and what loading them does. A state is a parameter chunk
 * with the live values, followed by a bank chunk with the Gain and Mode of banks A to D. Loading
 * applies the parameter chunk, fills the banks and applies the parameter chunk again, so that the
 * selected bank ends on the live values. The cases build states from words, load them and compare
 * live parameters, bank copies, mapped ids and the bytes saved again. Cut, foreign, empty and
 * unreadable streams show how far a failed load gets before it stops.
 */
#include "tests/core/family/FamilyFixture.h"

#include "core/family/OskelPatch.h"
#include "tests/host/FailingStream.h"

#include "public.sdk/source/common/memorystream.h"

#include <cmath>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::OskelEffect;
using TarnLib::OskelPatch;

namespace TarnTest {
namespace {

using StateTest = FamilyFixture;

// Banks A to D as a state lists them: Gain then Mode.
const std::vector<std::vector<Entry>> kBanks = {
    {{'Gain', 0.125f}, {'Mode', 0.0f}},
    {{'Gain', 0.25f}, {'Mode', 0.5f}},
    {{'Gain', 0.375f}, {'Mode', 1.0f}},
    {{'Gain', 0.875f}, {'Mode', 0.5f}},
};

TEST_F(StateTest, StateIsTheParameterChunkFollowedByTheBankChunk)
{
    TestFxEffect* effect = makeEffect();
    // Bank A is selected at first, so this edit lands in its copy. After the switch the live Gain
    // is back at 0.5, and the Mode edit lands in bank C.
    effect->setParamNormalized('Gain', 0.1);
    selectBank(effect, 2);
    effect->setParamNormalized('Mode', 1.0);
    // 'Bank' is written as index / 3, so bank C is 2 / 3. The values of the selected bank appear
    // twice: as the live 'Gain' and 'Mode' here and as the third group of the bank chunk.
    const Bytes expected = concat(
        {parameterChunk({{'MByp', 0.0f}, {'Bank', float(2.0 / 3.0)}, {'Gain', 0.5f}, {'Mode', 1.0f}, {'MtGR', 0.0f}}),
         bankChunk({{{'Gain', 0.1f}, {'Mode', 0.0f}},
                    {{'Gain', 0.5f}, {'Mode', 0.0f}},
                    {{'Gain', 0.5f}, {'Mode', 1.0f}},
                    {{'Gain', 0.5f}, {'Mode', 0.0f}}})});
    const Bytes state = stateOf(effect);
    EXPECT_EQ(state, expected);
    // 56 is a 16-byte header plus five entries of 8 bytes; 80 is a 16-byte header plus four banks
    // of two entries.
    ASSERT_EQ(state.size(), 56u + 80u);
    // The last header word counts the entries of one bank, 2, and not the eight entries of the
    // whole chunk.
    EXPECT_EQ(Bytes(state.begin() + 56, state.begin() + 72), concat({word('OsCk'), word(1), word(80), word(2)}));
}

TEST_F(StateTest, TwoPassesEndWithTheParameterChunkInTheSelectedBank)
{
    TestFxEffect* effect = makeEffect();
    CountingFamilyView* view = openView(effect);
    // Bank B is selected; the parameter chunk has no 'Mode', so bank B keeps its chunk value.
    const Bytes state =
        concat({parameterChunk({{'MByp', 0.0f}, {'Bank', float(1.0 / 3.0)}, {'Gain', 0.625f}}), bankChunk(kBanks)});
    int64 position = 0;
    // The first pass selects bank B and sets Gain to 0.625, the bank chunk then puts 0.25 into B's
    // copy, and the second pass brings 0.625 back. Without that second pass the chunk's 0.25 would
    // win over the live value that was saved.
    EXPECT_EQ(load(effect, state, &position), kResultOk);
    // Applying the parameter chunk twice must not leave the stream standing after the first chunk;
    // a caller finds it behind the bank chunk.
    EXPECT_EQ(position, static_cast<int64>(state.size()));
    EXPECT_EQ(effect->currentBank(), 1);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.625);
    EXPECT_EQ(effect->getParamNormalized('Mode'), 0.5);
    EXPECT_EQ(bankValue(effect, 1, 'Gain'), 0.625);
    EXPECT_EQ(bankValue(effect, 1, 'Mode'), 0.5);
    for (int32 bank : {0, 2, 3}) {
        EXPECT_EQ(bankValue(effect, bank, 'Gain'), kBanks[bank][0].second) << bank;
        EXPECT_EQ(bankValue(effect, bank, 'Mode'), kBanks[bank][1].second) << bank;
    }
    EXPECT_EQ(view->refreshes, 2);
}

TEST_F(StateTest, StateRoundTripsIntoAFreshInstance)
{
    TestFxEffect* original = makeEffect();
    for (int32 bank = 0; bank < OskelEffect::kBankCount; ++bank) {
        // The bank has to be selected before its values are set, since edits go to the selected
        // bank. The Gains become 0.2, 0.4, 0.6 and 0.8, and Mode alternates between 0.5 and 1.
        selectBank(original, bank);
        original->setParamNormalized('Gain', 0.2 * (bank + 1));
        original->setParamNormalized('Mode', bank % 2 ? 1.0 : 0.5);
    }
    selectBank(original, 2);
    const Bytes state = stateOf(original);
    TestFxEffect* copy = makeEffect();
    EXPECT_EQ(load(copy, state), kResultOk);
    EXPECT_EQ(copy->currentBank(), 2);
    for (int32 bank = 0; bank < OskelEffect::kBankCount; ++bank) {
        // The original holds 0.2 * (bank + 1) in double precision but the state keeps it as a
        // float, so the copy is compared with the rounded value. The Mode values are exact in
        // both.
        EXPECT_EQ(bankValue(copy, bank, 'Gain'), static_cast<double>(static_cast<float>(0.2 * (bank + 1))));
        EXPECT_EQ(bankValue(copy, bank, 'Mode'), bank % 2 ? 1.0 : 0.5);
    }
    EXPECT_EQ(copy->getParamNormalized('Gain'), static_cast<double>(0.6f));
    // A float widened to double and narrowed again is unchanged, so the copy saves the same bytes
    // although its live values differ slightly from the original's.
    EXPECT_EQ(stateOf(copy), state);
}

TEST_F(StateTest, AParameterChunkAloneIsAppliedAndFails)
{
    TestFxEffect* effect = makeEffect();
    selectBank(effect, 3);
    const Bytes state = parameterChunk({{'Gain', 0.75f}});
    int64 position = 0;
    // The values are applied although the call fails, so a caller cannot take kResultFalse to mean
    // that nothing changed. With no 'Bank' entry the earlier selection stays, and 0.75 lands in
    // bank D.
    EXPECT_EQ(load(effect, state, &position), kResultFalse);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.75);
    EXPECT_EQ(bankValue(effect, 3, 'Gain'), 0.75);
    EXPECT_EQ(bankValue(effect, 0, 'Gain'), 0.5);
    EXPECT_EQ(position, static_cast<int64>(state.size()));
}

TEST_F(StateTest, ABankChunkWithAnotherMagicFailsWithoutASecondPass)
{
    TestFxEffect* effect = makeEffect();
    const Bytes state =
        concat({parameterChunk({{'Gain', 0.75f}}), word('OsCj'), word(1), word(24), word(1), word('Gain'), word(0)});
    effect->mappedIds.clear();
    int64 position = 0;
    EXPECT_EQ(load(effect, state, &position), kResultFalse);
    // Reading stops behind the 16-byte header with the foreign magic: the state is 24 + 24 = 48
    // bytes long and the position ends at 40, with the one entry left unread.
    EXPECT_EQ(position, static_cast<int64>(state.size() - 8));
    // A single mapping of 'Gain' shows that the parameter chunk was applied once; a good bank
    // chunk would lead to a second one.
    EXPECT_EQ(effect->mappedIds, (std::vector<ParamID> {'Gain'}));
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.75);
}

// A state cut off inside its bank chunk (a half-written file): the selected bank mirrors the
// applied values again, so that the editor shows what the effect plays and a save of the result
// loads to the same state; the other banks keep the entries read before the cut.
TEST_F(StateTest, ABankChunkCutOffKeepsTheSelectedBankOnTheAppliedValues)
{
    TestFxEffect* effect = makeEffect();
    // The header announces 16 + 32 * 2 = 80 bytes, but the data ends after the Gain of bank B, the
    // third of eight entries.
    const Bytes state =
        concat({parameterChunk({{'Bank', 0.0f}, {'Gain', 0.25f}}), word('OsCk'), word(1), word(16 + 32 * 2), word(2),
                word('Gain'), floatWord(0.875f), word('Mode'), floatWord(1.0f), word('Gain'), floatWord(0.625f)});
    EXPECT_EQ(load(effect, state), kResultFalse);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.25);
    // Bank A had already read 0.875 and 1.0 when the stream ended, yet its copy goes back to the
    // live 0.25 and 0.0. In a complete load, Mode would have taken the bank's value instead,
    // because the parameter chunk has no 'Mode' entry.
    EXPECT_EQ(bankValue(effect, 0, 'Gain'), 0.25);
    EXPECT_EQ(bankValue(effect, 0, 'Mode'), 0.0);
    EXPECT_EQ(bankValue(effect, 1, 'Gain'), 0.625);
    const Bytes saved = stateOf(effect);
    TestFxEffect* reloaded = makeEffect();
    EXPECT_EQ(load(reloaded, saved), kResultOk);
    EXPECT_EQ(stateOf(reloaded), saved);
}

// A bank chunk from elsewhere may hold a stepped value between its steps ('Mode' has the steps
// 0, 0.5 and 1). The copy counts as the step at or below it, and that step is what is saved: the saved state
// loads and saves again to the same bytes.
TEST_F(StateTest, ABankValueBetweenStepsIsSavedAsItsStep)
{
    TestFxEffect* effect = makeEffect();
    // 'Mode' has two steps. 0.3 * 2 = 0.6 is cut to step 0 and saved as 0, although 0.5 is nearer;
    // 0.74 * 2 = 1.48 is cut to step 1 and saved as 0.5.
    EXPECT_EQ(load(effect, concat({parameterChunk({{'Bank', 0.0f}}), bankChunk({{{'Gain', 0.5f}, {'Mode', 0.0f}},
                                                                                {{'Gain', 0.5f}, {'Mode', 0.3f}},
                                                                                {{'Gain', 0.5f}, {'Mode', 0.74f}},
                                                                                {{'Gain', 0.5f}, {'Mode', 1.0f}}})})),
              kResultOk);
    const Bytes saved = stateOf(effect);
    EXPECT_EQ(Bytes(saved.end() - 80, saved.end()), bankChunk({{{'Gain', 0.5f}, {'Mode', 0.0f}},
                                                               {{'Gain', 0.5f}, {'Mode', 0.0f}},
                                                               {{'Gain', 0.5f}, {'Mode', 0.5f}},
                                                               {{'Gain', 0.5f}, {'Mode', 1.0f}}}));
    TestFxEffect* reloaded = makeEffect();
    EXPECT_EQ(load(reloaded, saved), kResultOk);
    EXPECT_EQ(stateOf(reloaded), saved);
}

TEST_F(StateTest, UnknownBankEntriesAreSkipped)
{
    TestFxEffect* effect = makeEffect();
    std::vector<std::vector<Entry>> banks = kBanks;
    // The foreign entry goes between 'Gain' and 'Mode', so a reader that went by position instead
    // of id would put its 0.5 into 'Mode'.
    for (std::vector<Entry>& bank : banks)
        bank.insert(bank.begin() + 1, {'Xtra', 0.5f});
    EXPECT_EQ(load(effect, concat({parameterChunk({{'Bank', 1.0f}}), bankChunk(banks)})), kResultOk);
    for (int32 bank = 0; bank < OskelEffect::kBankCount; ++bank) {
        EXPECT_EQ(bankValue(effect, bank, 'Gain'), kBanks[bank][0].second) << bank;
        EXPECT_EQ(bankValue(effect, bank, 'Mode'), kBanks[bank][1].second) << bank;
    }
    // 'Bank' at 1.0 selects bank D, and as the parameter chunk has no 'Gain' entry, the live value
    // comes from D's copy.
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.875);
}

// A parameter keeps -0 once given it (0 and -0 compare equal), and -0 saves as another word than
// 0: a host's -0 or a state's -0 word held as such would keep a saved state from loading over it
// to the same bytes.
TEST_F(StateTest, MinusZeroFromTheHostOrAStateIsHeldAsZero)
{
    TestFxEffect* source = makeEffect();
    source->setParamNormalized('Gain', 0.0);
    const Bytes saved = stateOf(source);

    TestFxEffect* effect = makeEffect();
    effect->setParamNormalized('Gain', -0.0);
    // A comparison with 0.0 would pass for either zero, so the sign bit itself has to be asked
    // for.
    EXPECT_FALSE(std::signbit(effect->getParamNormalized('Gain')));
    EXPECT_EQ(load(effect, saved), kResultOk);
    EXPECT_EQ(stateOf(effect), saved);

    std::vector<std::vector<Entry>> banks = kBanks;
    // This is the other way in: a bank entry instead of a call from the host. Bank C is not
    // selected, so its copy has to drop the sign without help from the live parameter.
    banks[2][0].second = -0.0f;
    EXPECT_EQ(load(effect, concat({parameterChunk({{'Bank', 0.0f}}), bankChunk(banks)})), kResultOk);
    EXPECT_EQ(bankValue(effect, 2, 'Gain'), 0.0);
    EXPECT_FALSE(std::signbit(bankValue(effect, 2, 'Gain')));
}

// A bank value that is not a number would be copied into the live parameter by a bank switch and
// then block every later change of it (a new value is never equal to the current one).
TEST_F(StateTest, BankEntriesThatAreNotNumbersAreSkipped)
{
    const struct
    {
        const char* name;
        // The patterns are kept as integers because a signalling NaN handed around as a float may
        // be turned into a quiet one on the way.
        uint32 bits;
    } cases[] = {{"quiet NaN", 0x7FC00000u}, {"negative NaN", 0xFFFFFFFFu}, {"signalling NaN", 0x7F800001u}};
    for (const auto& c : cases) {
        TestFxEffect* effect = makeEffect();
        const Bytes nan = word(c.bits);
        // By bank, the entries are: A both NaN, B Gain NaN and Mode 1, C Gain 0.75 and Mode NaN, D
        // both NaN. A skipped entry leaves the copy as it was, so B's Gain stays at 0.5 and D's
        // Mode at 0, while A follows the live values.
        const Bytes state = concat({parameterChunk({{'Bank', 0.0f}, {'Gain', 0.25f}}),
                                    word('OsCk'),
                                    word(1),
                                    word(16 + 32 * 2),
                                    word(2),
                                    word('Gain'),
                                    nan,
                                    word('Mode'),
                                    nan,
                                    word('Gain'),
                                    nan,
                                    word('Mode'),
                                    floatWord(1.0f),
                                    word('Gain'),
                                    floatWord(0.75f),
                                    word('Mode'),
                                    nan,
                                    word('Gain'),
                                    nan,
                                    word('Mode'),
                                    nan});
        // NaN entries do not make the load fail, and the good entries between them still arrive.
        EXPECT_EQ(load(effect, state), kResultOk) << c.name;
        EXPECT_EQ(bankValue(effect, 0, 'Gain'), 0.25) << c.name;
        EXPECT_EQ(bankValue(effect, 0, 'Mode'), 0.0) << c.name;
        EXPECT_EQ(bankValue(effect, 1, 'Gain'), 0.5) << c.name;
        EXPECT_EQ(bankValue(effect, 1, 'Mode'), 1.0) << c.name;
        EXPECT_EQ(bankValue(effect, 2, 'Gain'), 0.75) << c.name;
        EXPECT_EQ(bankValue(effect, 3, 'Mode'), 0.0) << c.name;
        // The switch copies B's Gain into the live parameter; the mapped gain of 1.0 for 0.5 shows
        // that an ordinary number reached the effect's own field too.
        selectBank(effect, 1);
        EXPECT_EQ(effect->getParamNormalized('Gain'), 0.5) << c.name;
        EXPECT_DOUBLE_EQ(effect->gain, 1.0) << c.name;
        effect->setParamNormalized('Gain', 0.625);
        EXPECT_EQ(effect->getParamNormalized('Gain'), 0.625) << c.name;
    }
}

TEST_F(StateTest, AnEmptyBankChunkStillRunsTheSecondPass)
{
    TestFxEffect* effect = makeEffect();
    selectBank(effect, 1);
    effect->setParamNormalized('Gain', 0.25);
    effect->mappedIds.clear();
    const Bytes state = concat({parameterChunk({{'Gain', 0.75f}}), bankChunk({{}, {}, {}, {}})});
    int64 position = 0;
    EXPECT_EQ(load(effect, state, &position), kResultOk);
    EXPECT_EQ(position, static_cast<int64>(state.size()));
    // 'Gain' is mapped once in each pass, although there were no bank entries to read in between.
    EXPECT_EQ(effect->mappedIds, (std::vector<ParamID> {'Gain', 'Gain'}));
    // Bank B was selected before the load and the state has no 'Bank' entry, so the 0.75 lands in
    // B while A keeps its default.
    EXPECT_EQ(bankValue(effect, 1, 'Gain'), 0.75);
    EXPECT_EQ(bankValue(effect, 0, 'Gain'), 0.5);
}

TEST_F(StateTest, ABankChunkLongerThanTheStreamEndsAtTheStreamEnd)
{
    TestFxEffect* effect = makeEffect();
    // The header claims 0x7FFFFFFF entries for a bank, and one is there. Times 8 bytes an entry,
    // that count does not fit 32 bits, so reading has to end at the stream's end and not by
    // arithmetic on the count.
    const Bytes state =
        concat({parameterChunk({}), word('OsCk'), word(1), word(16), word(0x7FFFFFFF), word('Gain'), floatWord(0.25f)});
    // MemoryStream works directly on this memory without owning it, so `state` must outlive the
    // stream. The cast is needed because the constructor takes a non-const pointer.
    MemoryStream stream(const_cast<uint8*>(state.data()), static_cast<TSize>(state.size()));
    EXPECT_EQ(effect->readSnapshotChunk(&stream), kResultFalse);
    // Called directly, readSnapshotChunk leaves the entry it read in bank A, the selected one. The
    // step that puts the copy back on the live value after a cut-off load is not part of this
    // call.
    EXPECT_EQ(bankValue(effect, 0, 'Gain'), 0.25);
    EXPECT_EQ(effect->readSnapshotChunk(nullptr), kResultFalse);
    EXPECT_EQ(effect->setState(nullptr), kResultFalse);
}

// Hosts hand the controller side the empty controller state of a project or preset: it loads and
// changes nothing, while a stream that holds bytes is still judged by them.
TEST_F(StateTest, AnEmptyStreamLoadsWithoutChangeWhileUnreadableBytesFail)
{
    const Bytes saved = concat({parameterChunk({{'Bank', float(2.0 / 3.0)}, {'Gain', 0.75f}}), bankChunk(kBanks)});
    // The failing cases stop before an entry is applied: 1 and 12 bytes are less than the 16-byte
    // header, and a foreign magic is refused. That is why they change nothing, unlike a bad bank
    // chunk, which is met after the parameters have been applied.
    const struct
    {
        const char* name;
        Bytes bytes;
        tresult result;
    } cases[] = {
        {"empty", {}, kResultOk},
        {"one byte", {'T'}, kResultFalse},
        {"header cut short", Bytes(saved.begin(), saved.begin() + 12), kResultFalse},
        {"another magic", concat({word('TnCj'), word(1), word(16), word(0)}), kResultFalse},
    };
    for (const auto& c : cases) {
        TestFxEffect* effect = makeEffect();
        CountingFamilyView* view = openView(effect);
        ASSERT_EQ(load(effect, saved), kResultOk);
        const Bytes before = stateOf(effect);
        // The first load has already mapped parameters and refreshed the view, so both records are
        // emptied to observe the second load alone.
        effect->mappedIds.clear();
        view->refreshes = 0;
        EXPECT_EQ(load(effect, c.bytes), c.result) << c.name;
        EXPECT_EQ(stateOf(effect), before) << c.name;
        EXPECT_TRUE(effect->mappedIds.empty()) << c.name;
        EXPECT_EQ(view->refreshes, 0) << c.name;
    }
    // A stream holding a state but standing at its end is not empty: it is read and fails.
    TestFxEffect* effect = makeEffect();
    MemoryStream stream;
    stream.write(const_cast<uint8*>(saved.data()), static_cast<int32>(saved.size()), nullptr);
    // Writing left the cursor behind the last byte. setState reads from where the stream stands
    // and does not go back to the start, so a caller has to rewind first.
    EXPECT_EQ(effect->setState(&stream), kResultFalse);
    // A stream whose bytes cannot be read fails too.
    IPtr<FailingStream> failing = owned(new FailingStream(saved.data(), static_cast<int32>(saved.size()), 0));
    EXPECT_EQ(effect->setState(failing), kResultFalse);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.5);
}

TEST_F(StateTest, GetStateStopsAtTheFirstFailedWrite)
{
    TestFxEffect* effect = makeEffect();
    EXPECT_EQ(effect->getState(nullptr), kResultFalse);
    // The limits fall into the three parts of the 136 bytes: 40 in the parameter chunk, 60 in the
    // header of the bank chunk and 100 among the bank entries. A failed write in one part must not
    // be hidden by the parts after it.
    for (int64 limit : {int64(40), int64(60), int64(100)}) {
        IPtr<FailingStream> stream = owned(new FailingStream(limit));
        EXPECT_EQ(effect->getState(stream), kResultFalse) << limit;
        EXPECT_EQ(stream->getBytesMoved(), limit) << limit;
    }
}

// Every factory record is a whole state whose selected bank holds its live values.
TEST_F(StateTest, EveryFactoryRecordLoadsAsItIsStored)
{
    int32 records = 0;
    // A null pointer ends the table, so the loop needs no length; `records` checks the number
    // afterwards.
    for (const OskelPatch* const* entry = TarnLib::kFactoryPresets; *entry; ++entry, ++records) {
        const OskelPatch& patch = **entry;
        // strnlen stops at the size of the array: a name without a terminator yields
        // sizeof(patch.name), which the check below reports instead of reading past the field.
        const size_t nameLength = strnlen(patch.name, sizeof(patch.name));
        EXPECT_GT(nameLength, 0u);
        EXPECT_LT(nameLength, sizeof(patch.name));
        EXPECT_EQ(patch.size(), 136u) << patch.name;
        const Bytes state(patch.state(), patch.state() + patch.size());
        TestFxEffect* effect = makeEffect();
        EXPECT_EQ(load(effect, state), kResultOk) << patch.name;
        // Equal bytes require a record to have the form that a save produces, with stepped values
        // on their steps and no -0.
        EXPECT_EQ(stateOf(effect), state) << patch.name;
        for (ParamID id : {ParamID('Gain'), ParamID('Mode')})
            EXPECT_EQ(bankValue(effect, effect->currentBank(), id), effect->getParamNormalized(id)) << patch.name;
    }
    EXPECT_EQ(records, 5);
    EXPECT_STREQ(TarnLib::kFactoryPresets[0]->name, "Default");
    // The size is stored with its low byte first: 0x88 is 136.
    EXPECT_EQ(Bytes(TarnLib::kFactoryPresets[0]->sizeBytes, TarnLib::kFactoryPresets[0]->sizeBytes + 4),
              (Bytes {0x88, 0x00, 0x00, 0x00}));
}

} // namespace
} // namespace TarnTest
